#pragma once

#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

/// An open file of the operating system, closed with this.
class FileDescriptor {
public:
    FileDescriptor(const std::string& path, int flags) : _descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~FileDescriptor() {
        if (*this) ::close(_descriptor);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    explicit operator bool() const { return _descriptor >= 0; }
    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

}  // namespace engine
