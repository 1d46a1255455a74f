#include "tests/support/Process.h"

#include <csignal>
#include <fstream>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/system/Files.h"

namespace test {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

/// Long enough for an orderly quit under a sanitizer on a busy machine.
constexpr auto QUITTING_LIMIT = 20s;

std::optional<Clock::time_point> deadline;
bool isDeadlineTold = false;

}  // namespace

Deadline::Deadline(std::chrono::seconds limit) : _outer(deadline) {
    deadline = std::min(Clock::now() + limit, _outer.value_or(Clock::time_point::max()));
    isDeadlineTold = false;
}

Deadline::~Deadline() {
    deadline = _outer;
}

bool Eventually(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto giveUpAt = std::min(Clock::now() + limit, deadline.value_or(Clock::time_point::max()));
    while (!condition()) {
        if (Clock::now() > giveUpAt) {
            // Otherwise what fails only for want of time would look like a fault of its own.
            if (giveUpAt == deadline && !std::exchange(isDeadlineTold, true))
                fmt::print(stderr, "The test's deadline has passed: from here on, every wait gives up at once\n");
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command, const std::string& input) {
    const std::string in = _folder.Path() / "in", out = _folder.Path() / "out", err = _folder.Path() / "err";
    std::ofstream(in) << input;
    posix_spawn_file_actions_t streams;
    ::posix_spawn_file_actions_init(&streams);
    ::posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT, 0600);
    ::posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT, 0600);

    // In a group of its own, so that what it starts in turn, such as a message box, ends with it.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    ::posix_spawnattr_setpgroup(&attributes, 0);

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int error = ::posix_spawnp(&_id, arguments[0], &streams, &attributes, arguments.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&streams);
    if (error) throw std::system_error(error, std::generic_category(), command[0]);
}

Process::~Process() {
    Signal(SIGTERM);
    if (!Wait(QUITTING_LIMIT)) {
        Signal(SIGKILL);
        siginfo_t ended{};
        ::waitid(P_PID, _id, &ended, WEXITED | WNOWAIT);
    }
    // What it started in turn, such as a message box, ends with it. Until it is reaped, the group's id cannot be
    // another's.
    ::kill(-_id, SIGKILL);
    ::waitpid(_id, nullptr, 0);
}

std::string Process::Built(const std::string& name) {
    return std::filesystem::canonical("/proc/self/exe").replace_filename(name);
}

void Process::Signal(int signal) const {
    if (!_status) ::kill(-_id, signal);
}

bool Process::IsRunning() {
    // It is seen to end but left unreaped, so that its group can still be told apart.
    siginfo_t ended{};
    if (!_status && ::waitid(P_PID, _id, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == _id)
        _status = ended.si_code == CLD_EXITED ? ended.si_status : 128 + ended.si_status;
    return !_status;
}

std::optional<int> Process::Wait(std::chrono::seconds limit) {
    Eventually([this] { return !IsRunning(); }, limit);
    return _status;
}

bool Process::Tells(std::string_view text) {
    const auto told = [&] { return Errors().find(text) != std::string::npos; };
    Eventually([&] { return told() || !IsRunning(); });
    return told();
}

std::string Process::Output() const {
    return engine::files::Read(_folder.Path() / "out").value_or("");
}

std::string Process::Errors() const {
    return engine::files::Read(_folder.Path() / "err").value_or("");
}

}  // namespace test
