#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/RunLocal.h"

namespace engine {

/// What the game may know about where it runs.
struct ApplicationInfo {
    std::string identifier = "games.tidehaul";
    std::string version = BuiltVersion();
    /// Where saves and preferences are kept.
    std::filesystem::path dataFolder;
    std::filesystem::path resourceFolder = ResourcesBesideProgram();
    /// The one typeface, which the system provides.
    std::filesystem::path fontFile = InstalledFont();
    /// A lower-case ISO 639-1 code.
    std::string language = "en";
    bool isEditor = false;
    bool isDevelopmentBuild = false;
    /// Frames a second that the window aims for; 0 leaves it to the display.
    int targetFrameRate = 0;
    /// Hands a link to the system without waiting, and tells whether anything was there to take it. Without a window
    /// nothing is.
    std::function<bool(const std::string& url)> openUrl = [](const std::string&) { return false; };

    static std::string BuiltVersion();
    static std::filesystem::path ResourcesBesideProgram();
    static std::filesystem::path InstalledFont();
};

inline RunLocal<ApplicationInfo> Application;

}  // namespace engine
