#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

/// Nothing when there is no such file. Throws when there is one that cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);
/// A file below Resources/, or nothing.
std::optional<std::string> ReadResource(const std::filesystem::path& name);

/// Replaces a file whole or not at all, through a temporary file, and makes its folder if need be.
/// A failure is logged, once until a write of that file succeeds again.
bool Write(const std::filesystem::path& path, std::string_view bytes);
/// Makes what has been written since the last call survive a power cut.
void SyncWritten();

/// Renames an unreadable file to a name that is still free, so that nothing overwrites it.
/// If that fails, Write refuses the file for the rest of the run.
void SetAside(const std::filesystem::path& path);

}  // namespace engine::files
