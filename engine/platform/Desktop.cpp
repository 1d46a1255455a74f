#include "engine/platform/Desktop.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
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

/// The links handed to an xdg-open that has not yet been seen to end.
class Openers {
public:
    Openers() = default;
    Openers(const Openers&) = delete;
    Openers& operator=(const Openers&) = delete;
    /// Nobody is left to hear of those still running, but none may stay a zombie.
    ~Openers() {
        for (const Opener& opener : _running)
            std::thread([child = opener.child] { ::waitpid(child, nullptr, 0); }).detach();
    }

    void Add(pid_t child, std::string url) { _running.push_back({child, std::move(url)}); }

    void LogEnded() {
        std::erase_if(_running, [](const Opener& opener) { return HasEnded(opener); });
    }

private:
    struct Opener {
        pid_t child;
        std::string url;
    };

    static bool HasEnded(const Opener& opener) {
        int status = 0;
        const pid_t ended = ::waitpid(opener.child, &status, WNOHANG);
        if (ended == 0 || (ended < 0 && errno == EINTR)) return false;
        // Where children are reaped for us, nothing can be told.
        if (ended < 0) return true;
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // xdg-open's statuses: 0 opened, 3 no program to open it with, 4 the program failed.
        if (code == 0) {
            Log::Info("Opened {}", opener.url);
        } else if (code == 3) {
            Log::Info("Nothing on this system opens {}", opener.url);
        } else {
            Log::Warning("xdg-open could not open {}, with status {}", opener.url, code);
        }
        return true;
    }

    std::vector<Opener> _running;
};

RunLocal<Openers> openers;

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
    // SDL's own reports success whether or not anything took the link. A browser that xdg-open starts may keep it
    // running until the browser closes, so nothing waits for it here. In a group of its own, it outlives a Ctrl-C
    // that stops the game.
    std::string program = "xdg-open", link = url;
    char* const arguments[] = {program.data(), link.data(), nullptr};
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    ::posix_spawnattr_setpgroup(&attributes, 0);
    pid_t child = 0;
    const int error = ::posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments, environ);
    ::posix_spawnattr_destroy(&attributes);
    if (error != 0) return false;
    openers->Add(child, url);
    return true;
}

void LogOpenedLinks() {
    if (openers.IsMade()) openers->LogEnded();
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
