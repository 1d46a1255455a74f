/*
 * Reads and replaces whole files, and ends the process when an unreadable one can be neither
 * renamed nor copied. Write goes through a temporary file and a rename, and notes the path in the
 * ledger; SyncWritten later flushes the noted paths to the disk in one batch. Reading goes through
 * ReadUpTo, and its callers differ in what they make of a failure: Read lets it throw,
 * ReadInstalled turns it into an InstallError, and ReadOrSetAside moves the file out of the way.
 */
#include "engine/system/Files.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/Unicode.h"
#include "engine/system/Application.h"
#include "engine/system/FileDescriptor.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

// `unsynced` is a set, so a file written many times between two syncs is flushed once. `failing`
// holds the paths whose last Write failed and has been logged.
struct Ledger {
    std::set<std::string> unsynced;
    std::set<std::string> failing;
};

RunLocal<Ledger> ledger;
std::function<void(const std::string&)> stopNotice;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteNew(const std::string& path, std::string_view bytes) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file) return LastError();
    // A write may take fewer bytes than it is given: of 10000 with 4096 taken, 5904 are left for
    // the next round. One interrupted by a signal is tried again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Get(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(std::size_t(written));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return {};
}

std::error_code Replace(const fs::path& path, std::string_view bytes) {
    // Beside the target, so that the rename stays within one file system, where it swaps the files
    // in a single step.
    const std::string temporary = path.native() + ".tmp";
    std::error_code error = WriteNew(temporary, bytes);
    // create_directories overwrites `error`, so if the folder cannot be made, that is the failure
    // returned.
    if (error == std::errc::no_such_file_or_directory && fs::create_directories(path.parent_path(), error)) {
        error = WriteNew(temporary, bytes);
    }
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
    if (error) ::unlink(temporary.c_str());
    return error;
}

void Sync(const fs::path& path) {
    // Opening for reading works for folders too, which SyncWritten relies on. A path that has gone
    // since is passed over.
    if (const FileDescriptor file(path, O_RDONLY); file) ::fsync(file.Get());
}

/// The first of `path`.unreadable, `path`.unreadable-2, ... that is not taken.
fs::path FreeAsideName(const fs::path& path) {
    std::error_code error;
    fs::path aside = path.native() + ".unreadable";
    // symlink_status looks at a link itself, so even a link that leads nowhere counts as taken.
    for (int n = 2; fs::exists(fs::symlink_status(aside, error)); ++n)
        aside = fmt::format("{}.unreadable-{}", path.native(), n);
    return aside;
}

/// The bytes of a file, but no more than one past `mostBytes`, so that a file that holds more is told without
/// reading it whole.
std::optional<std::string> ReadUpTo(const fs::path& path, std::size_t mostBytes) {
    const FileDescriptor file(path, O_RDONLY);
    // ENOTDIR means that a part of the path is a plain file, so nothing can exist below it.
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!file) throw fs::filesystem_error("cannot open", path, LastError());

    std::string bytes;
    std::array<char, 16384> block{};
    while (bytes.size() <= mostBytes) {
        // Asks for at most one byte past the bound: with a bound of 10, a file of 50 bytes gives
        // 11, which tells the caller that it is too long.
        const ssize_t count = ::read(file.Get(), block.data(), std::min(block.size(), mostBytes + 1 - bytes.size()));
        if (count == 0) break;
        if (count > 0) {
            bytes.append(block.data(), std::size_t(count));
        } else if (errno != EINTR) {
            throw fs::filesystem_error("cannot read", path, LastError());
        }
    }
    return bytes;
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
    // One below the maximum, because ReadUpTo adds 1 to the bound, which would wrap to 0 and read
    // nothing.
    return ReadUpTo(path, std::numeric_limits<std::size_t>::max() - 1);
}

std::optional<std::string> ReadResource(const fs::path& name) {
    return Read(Application->resourceFolder / name);
}

std::string Readable(std::string_view reason) {
    return ToUtf8(ToUtf16(Shortened(reason, MOST_REASON_LETTERS)));
}

InstallError::InstallError(const fs::path& path, std::string_view reason)
    : std::runtime_error(fmt::format("{} cannot be read: {}", path.native(), Readable(reason))) {}

std::optional<std::string> ReadInstalled(const fs::path& path) {
    std::optional<std::string> bytes;
    try {
        bytes = Read(path);
    } catch (const fs::filesystem_error& error) {
        throw InstallError(path, error.code().message());
    }
    if (bytes && bytes->empty()) throw InstallError(path, "it is empty");
    return bytes;
}

std::string ReadNeeded(const fs::path& path) {
    std::optional<std::string> bytes = ReadInstalled(path);
    if (!bytes) throw InstallError(path, std::make_error_code(std::errc::no_such_file_or_directory).message());
    // Moved explicitly, since returning what an optional holds would copy the bytes.
    return std::move(*bytes);
}

bool Write(const fs::path& path, std::string_view bytes) {
    if (const std::error_code error = Replace(path, bytes)) {
        // The insertion succeeds only for the first failure in a row, so three failed writes log
        // one line. A success erases the path, and the next failure is logged again.
        if (ledger->failing.insert(path.native()).second)
            Log::Error("Could not write {}: {}", path.native(), error.message());
        return false;
    }
    ledger->failing.erase(path.native());
    ledger->unsynced.insert(path.native());
    return true;
}

void SyncWritten() {
    // The set is taken out whole, which leaves the ledger empty for later writes.
    for (const fs::path path : std::exchange(ledger->unsynced, {})) {
        Sync(path);
        // The rename is recorded in the folder, so without this a power cut could bring back the
        // old file though the new bytes were flushed.
        Sync(path.parent_path());
    }
}

void SetAside(const fs::path& path, std::string_view unshortened) {
    const std::string reason = Readable(unshortened);
    const fs::path aside = FreeAsideName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        StopAtOnce(
            fmt::format("{} cannot be read ({}) nor be set aside ({}), and the game stops so as not to write "
                        "over it",
                        path.native(), reason, error.message()));
    }
    Log::Error("{} cannot be read ({}) and is kept as {}", path.native(), reason, aside.filename().native());
}

void KeepCopy(const fs::path& path, std::string_view bytes) {
    const fs::path copy = FreeAsideName(path);
    // Replace rather than Write, since a failure here must stop the process and not just be
    // logged. The ledger entry that Write would have made is therefore added below.
    if (const std::error_code error = Replace(copy, bytes)) {
        StopAtOnce(
            fmt::format("{} was not read whole, and cannot be copied to {} ({}), so the game stops so as not "
                        "to write over it",
                        path.native(), copy.filename().native(), error.message()));
    }
    ledger->unsynced.insert(copy.native());
    Log::Warning("{} was not read whole, and is kept as it was in {}", path.native(), copy.filename().native());
}

std::optional<std::string> ReadOrSetAside(const fs::path& path, std::size_t mostBytes) {
    std::optional<std::string> bytes;
    try {
        bytes = ReadUpTo(path, mostBytes);
    } catch (const fs::filesystem_error& error) {
        SetAside(path, error.code().message());
        return std::nullopt;
    }
    // A missing file has given no value at all, so empty bytes mean a file that is there but holds
    // nothing.
    if (bytes && bytes->empty()) {
        SetAside(path, "it is empty");
        return std::nullopt;
    }
    if (bytes && bytes->size() > mostBytes) {
        std::error_code error;
        // The bytes read stop one past the bound, so the true size is asked of the file system,
        // and the message does without it if that fails.
        const std::uintmax_t size = fs::file_size(path, error);
        SetAside(path, error ? fmt::format("it is longer than {} bytes, and none longer is read", mostBytes)
                             : fmt::format("it is {} bytes long, and none longer than {} is read", size, mostBytes));
        return std::nullopt;
    }
    return bytes;
}

void StopAtOnce(const std::string& reason) {
    Log::Error("{}", reason);
    if (stopNotice) stopNotice(reason);
    // _Exit runs no destructors and no exit handlers, so none of them can write a file on the way
    // out.
    std::_Exit(EXIT_FAILURE);
}

void SetStopNotice(std::function<void(const std::string& reason)> notice) {
    stopNotice = std::move(notice);
}

}  // namespace engine::files
