#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "engine/system/Preferences.h"

/// What the analytics clients that keep a queue of records in the preferences share. Each record keeps its stored
/// text, `std::shared_ptr<const std::string> stored`.
namespace px::queue {

/// Beyond it the oldest records are dropped, as common analytics clients do.
inline constexpr std::size_t MOST_QUEUED = 1'000;

/// Drops the oldest records beyond the bound, with one log line that says how many of `what`.
template <class Records>
void DropOldest(Records& records, std::string_view what) {
    if (records.size() <= MOST_QUEUED) return;
    const std::size_t dropped = records.size() - MOST_QUEUED;
    records.erase(records.begin(), records.begin() + std::ptrdiff_t(dropped));
    PXLog::LogInfo("Dropped the {} oldest {}, keeping {}", dropped, what, MOST_QUEUED);
}

/// Stores a list of records under a key as records::ToJson would write it, `{"name":[record,record]}`, from the
/// texts that the records keep. So the preferences escape each record once, and a record costs the same however
/// long the list is.
template <class Records>
void Store(const std::string& key, const std::string& name, const Records& records) {
    using Piece = engine::Preferences::Piece;
    // The same pieces each time, so that they are known again.
    static const Piece comma = std::make_shared<const std::string>(","),
                       end = std::make_shared<const std::string>("]}");
    std::vector<Piece> pieces{std::make_shared<const std::string>("{\"" + name + "\":[")};
    pieces.reserve(2 * records.size() + 1);
    for (const auto& record : records) {
        if (pieces.size() > 1) pieces.push_back(comma);
        pieces.push_back(record.stored);
    }
    pieces.push_back(end);
    engine::Preferences::SetString(key, pieces);
}

}  // namespace px::queue
