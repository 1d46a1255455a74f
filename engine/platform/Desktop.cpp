#include "engine/platform/Desktop.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>

#include "engine/platform/Window.h"

namespace engine::desktop {
namespace {

constexpr Int2 SMALLEST = WindowOptions::SMALLEST, LARGEST = WindowOptions::LARGEST;

/// The text broken at blanks into lines of about that many letters, since a message box does not wrap its own and
/// would reach past the display's edges. A longer word keeps a line of its own.
std::string Wrapped(std::string_view text, std::size_t width) {
    std::string wrapped;
    std::size_t line = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        if (line > 0 && line + 1 + word.size() > width) {
            wrapped += '\n';
            line = 0;
        } else if (line > 0) {
            wrapped += ' ';
            ++line;
        }
        wrapped += word;
        line += word.size();
        at = end + 1;
    }
    return wrapped;
}

template <class T>
auto Owned(T* memory) {
    return std::unique_ptr<T, decltype(&SDL_free)>(memory, SDL_free);
}

std::optional<int> ParseSide(std::string_view digits, int shortest, int longest) {
    int side = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), side).ptr;
    return !digits.empty() && end == digits.data() + digits.size() && side >= shortest && side <= longest
               ? std::optional(side)
               : std::nullopt;
}

/// The value of an environment variable that names an absolute path: the XDG rule for its variables, and a relative
/// home would tie the data to the folder the program was started from.
std::optional<std::filesystem::path> AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !std::filesystem::path(value).is_absolute()) return std::nullopt;
    return value;
}

/// The exit status of a child, once it has ended.
std::optional<int> StatusOf(pid_t child) {
    int status = 0;
    const pid_t ended = ::waitpid(child, &status, WNOHANG);
    // Where children are reaped for us, nothing can be told.
    if (ended < 0 && errno != EINTR) return 0;
    if (ended <= 0) return std::nullopt;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

WallTime Now() {
    return std::chrono::system_clock::now();
}

std::string Language() {
    const auto locales = Owned(SDL_GetPreferredLocales());
    return locales && locales->language && std::strlen(locales->language) >= 2 ? LanguageCode(locales->language) : "en";
}

std::filesystem::path DataFolder(const char* program) {
    if (auto data = AbsolutePathIn("XDG_DATA_HOME")) return *data / program;
    if (auto home = AbsolutePathIn("HOME")) return *home / ".local" / "share" / program;
    throw std::runtime_error("There is no data folder: neither XDG_DATA_HOME nor HOME names an absolute path");
}

bool OpenUrl(const std::string& url) {
    // SDL's own reports success whether or not anything took the link.
    std::string program = "xdg-open", link = url;
    char* const arguments[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // Finding nothing to open the link with takes xdg-open a moment; a browser that it started may keep it waiting
    // until that closes, and has taken the link.
    using namespace std::chrono_literals;
    for (auto giveUpAt = std::chrono::steady_clock::now() + 2s; std::chrono::steady_clock::now() < giveUpAt;) {
        if (const auto status = StatusOf(child)) return *status == 0;
        std::this_thread::sleep_for(10ms);
    }
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

std::optional<Int2> ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, cross), SMALLEST.x, LARGEST.x);
    const auto height = ParseSide(text.substr(cross + 1), SMALLEST.y, LARGEST.y);
    return width && height ? std::optional(Int2(*width, *height)) : std::nullopt;
}

std::string CheckSize(const std::string& text) {
    if (ParseSize(text)) return "";
    return fmt::format("expected a size such as 540x1080, from {}x{} to {}x{}", SMALLEST.x, SMALLEST.y, LARGEST.x,
                       LARGEST.y);
}

std::string CheckFolder(const std::string& text) {
    return text.empty() ? "expected a folder's name, not an empty one" : "";
}

std::string LanguageCode(std::string_view locale) {
    std::string code(locale.substr(0, locale.find_first_of("-_.@")));
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return char(std::tolower(letter)); });
    return code;
}

void ShowError(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(text, 60).c_str(), nullptr);
}

const std::filesystem::path& CheckWritable(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Only trying tells: access rights say nothing of a read-only or virtual file system.
    std::string probe = folder / ".probe-XXXXXX";
    const int file = error ? -1 : ::mkstemp(probe.data());
    if (file < 0)
        throw std::runtime_error("The data folder " + folder.native() +
                                 " cannot be written: " + (error ? error.message() : std::strerror(errno)));
    ::close(file);
    ::unlink(probe.c_str());
    return folder;
}

FolderLock::FolderLock(const std::filesystem::path& folder) : _folder(CheckWritable(folder), O_RDONLY | O_DIRECTORY) {
    if (::flock(_folder.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("Another copy of the game is using " + folder.native());
    }
}

}  // namespace engine::desktop
