#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/system/Preferences.h"

namespace px {

/// Stores a list of records under a key as records::ToJson would write it, `{"name":[record,record]}`, from the
/// texts that the records keep. So the preferences escape each record once, and a record costs the same however
/// long the list is.
template <class Records>
void StoreList(const std::string& key, const std::string& name, const Records& records) {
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

}  // namespace px
