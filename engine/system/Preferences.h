#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Small values kept between runs. A key read as another type than it was written gives the fallback.
/// The file is read key by key: a value that no preference can be costs its key alone, a text that breaks off or
/// stops making sense costs only the keys from there on, and the file as it was is kept beside the new one.
class Preferences {
public:
    static constexpr const char* FILE_NAME = "preferences.json";
    /// Several times what a game with full analytics queues keeps, about a megabyte. A larger file is damage, and is
    /// set aside unread.
    static constexpr std::size_t MOST_BYTES = std::size_t(8) << 20;
    /// A game keeps fewer than fifty. Of a file with more, those past the first are written again only once they are
    /// read by name, or as far as the others leave room, so that strays cost no key that is read.
    static constexpr std::size_t MOST_KEYS = 1'000;

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// In the order of their texts.
    static std::vector<std::string> KeysStartingWith(std::string_view prefix);

    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    /// A float kept to double's precision, for a total that grows too large for a float to count it finely. It is
    /// stored as a float is, so each reads what the other wrote.
    static double GetDouble(const std::string& key, double fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetDouble(const std::string& key, double value);
    static void SetString(const std::string& key, std::string value);
    /// One piece of a long text that changes a piece or two at a time, such as a queue of records.
    using Piece = std::shared_ptr<const std::string>;
    /// Sets the text of the pieces joined. The file escapes each piece once, as long as it is set again, where a
    /// text set whole is escaped again at every write.
    static void SetString(const std::string& key, std::span<const Piece> pieces);

    /// Writes the file if anything has changed. The engine does so at every focus loss.
    static void Flush();
};

}  // namespace engine
