/*
 * Creates a unique directory under the system's temporary path and deletes it with its contents
 * when the owner goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace test {

/// A folder of its own that goes with it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "tidehaul-XXXXXX";
        // mkdtemp replaces the X's in place, so the pattern holds the real path only after this
        // call.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
        _path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace test
