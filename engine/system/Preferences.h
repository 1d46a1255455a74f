#pragma once

#include <memory>
#include <span>
#include <string>

namespace engine {

/// Small values kept between runs. A key read as another type than it was written gives the fallback.
class Preferences {
public:
    static constexpr const char* FILE_NAME = "preferences.json";

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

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
