#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TemporaryFolder.h"

namespace test {

/// Polls in real time, by default for long enough that a busy machine does not matter. False if it never holds.
/// It gives up sooner when a deadline is set.
bool Eventually(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::minutes(3));

/// While it lasts, every wait here gives up by the time it was made for, so that a test fails within that time however
/// many of its waits are for what never comes.
class Deadline {
public:
    explicit Deadline(std::chrono::seconds limit);
    ~Deadline();
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    std::optional<std::chrono::steady_clock::time_point> _outer;
};

/// A child process, with its output kept. It is ended with this object.
class Process {
public:
    /// The program is looked up on the PATH unless it is a path.
    explicit Process(std::vector<std::string> command, const std::string& input = "");
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The path of a program that was built beside the tests.
    static std::string Built(const std::string& name);

    void Signal(int signal) const;
    bool IsRunning();
    /// The exit status, or 128 plus the signal that ended it; nothing if it goes on running.
    std::optional<int> Wait(std::chrono::seconds limit = std::chrono::minutes(3));
    /// Waits until its standard error holds the text. False, at once, if it ends without it.
    bool Tells(std::string_view text);
    /// So far.
    std::string Output() const;
    std::string Errors() const;

private:
    TemporaryFolder _folder;
    int _id = 0;
    std::optional<int> _status;
};

}  // namespace test
