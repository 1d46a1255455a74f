#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/system/FileDescriptor.h"
#include "engine/system/Time.h"

/// What a program asks of the system before it has an engine.
namespace engine::desktop {

WallTime Now();
/// The user's language, as a lower-case code.
std::string Language();
/// Where the user's system keeps this program's data: below $XDG_DATA_HOME, or else ~/.local/share. Throws when
/// there is no such place.
std::filesystem::path DataFolder(const char* program);
/// Hands the link to xdg-open, and returns at once. False when there is no xdg-open; what became of the link is
/// logged once xdg-open has ended, by LogOpenedLinks.
bool OpenUrl(const std::string& url);
/// Logs what became of each link whose xdg-open has ended since. It never waits, so the main loop calls it every
/// pass.
void LogOpenedLinks();
/// Reads "540x1080". Nothing for anything else, or for a size that no window can have.
std::optional<Int2> ParseSize(std::string_view text);
/// As an option's check: nothing when `text` reads as a size, else what was expected, with the limits.
std::string CheckSize(const std::string& text);
/// As an option's check: nothing when `text` can name a folder.
std::string CheckFolder(const std::string& text);
/// A language in any of the forms that a system's locale takes, such as "de", "DE", "de-DE", "de_DE" or
/// "de_DE.UTF-8", as the lower-case code of the language alone.
std::string LanguageCode(std::string_view locale);
/// Shows an error in the system's message box, and waits until the user has closed it. Without a display it does
/// nothing.
void ShowError(const std::string& title, const std::string& text);

/// Makes the folder if need be, and gives it back. Throws when it cannot be written.
const std::filesystem::path& CheckWritable(const std::filesystem::path& folder);

/// Keeps a data folder for this process alone, making it if need be.
/// Throws when it cannot be written or another process has it.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);

private:
    FileDescriptor _folder;
};

}  // namespace engine::desktop
