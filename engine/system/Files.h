#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::files {

/// Nothing when there is no such file. Throws when there is one that cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);
/// A file below Resources/, or nothing.
std::optional<std::string> ReadResource(const std::filesystem::path& name);

/// How many letters of a reason a message quotes. A damaged file's reason may quote a token of it whole, and a line
/// a megabyte long is one that no screen shows.
constexpr std::size_t MOST_REASON_LETTERS = 200;
/// A reason that may quote a file, made fit for the screen: valid UTF-8, and cut with an ellipsis after
/// MOST_REASON_LETTERS letters.
std::string Readable(std::string_view reason);

/// Why a file that the program is installed with cannot be used. Its text names the file and the reason, for a
/// start that stops over it.
struct InstallError : std::runtime_error {
    InstallError(const std::filesystem::path& path, std::string_view reason);
};
/// A file of the install, or nothing when it is missing. Throws an InstallError when it is there but cannot be read,
/// or is empty.
std::optional<std::string> ReadInstalled(const std::filesystem::path& path);
/// As ReadInstalled, for a file that the program cannot run without.
std::string ReadNeeded(const std::filesystem::path& path);

/// Replaces a file whole or not at all, through a temporary file, and makes its folder if need be.
/// A failure is logged, once until a write of that file succeeds again.
bool Write(const std::filesystem::path& path, std::string_view bytes);
/// Makes what has been written since the last call survive a power cut.
void SyncWritten();

/// Renames an unreadable file to a name that is still free, so that nothing overwrites it, and logs the file and
/// `reason`, made readable, in one line. If it cannot be renamed either, the process stops at once, having written
/// nothing over it.
void SetAside(const std::filesystem::path& path, std::string_view reason);
/// Keeps `bytes`, which were read from `path`, under a name that is still free, before anything is written over a
/// file that was not read whole. If that cannot be done, the process stops at once.
void KeepCopy(const std::filesystem::path& path, std::string_view bytes);
/// The bytes of a file that is read whole, as Read does, but a file that is there and cannot be read, is empty, or
/// holds more than `mostBytes`, is set aside and gives nothing. A file far larger than any real one is not read.
std::optional<std::string> ReadOrSetAside(const std::filesystem::path& path, std::size_t mostBytes);

/// Ends the process with a failure status, after logging why, and writes nothing more: for when going on would
/// write over what cannot be kept.
[[noreturn]] void StopAtOnce(const std::string& reason);
/// What the process does before it stops at once, besides logging: a desktop game shows the reason on the screen,
/// where someone who started it from a menu can read it. It lasts as long as the process.
void SetStopNotice(std::function<void(const std::string& reason)> notice);

}  // namespace engine::files
