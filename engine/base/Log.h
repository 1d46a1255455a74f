#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace engine {

enum class LogKind { Info, Warning, Error, Exception };

struct LogLine {
    LogKind kind = LogKind::Info;
    std::string text;
    /// Where an exception was caught; empty for other kinds.
    std::string stackTrace;
};

template <class... Args>
class Event;

/// The application's log. Main thread only.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogKind::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogKind::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogKind::Error, format, fmt::make_format_args(args...));
    }
    static void Write(const LogLine& line);
    /// Logs the exception being handled.
    static void CurrentException(std::string_view where);

    /// Raised for every line.
    static Event<const LogLine&>& OnMessage();

    /// Where lines go for the rest of this run, in place of standard error.
    using Sink = std::function<void(const LogLine&)>;
    static void SetSink(Sink sink);
    static void WriteToStandardError(const LogLine& line);

private:
    static void Format(LogKind kind, fmt::string_view format, fmt::format_args args);
};

/// Calls game code on the engine's behalf: an exception is logged, and the frame goes on.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        Log::CurrentException(where);
    }
}

}  // namespace engine
