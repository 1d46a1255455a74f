/*
 * Formatted messages and caught exceptions alike end in Write, which hands the line to the sink
 * and then to the listeners. The sink, the listeners and the flag against re-entry are kept
 * together as state of the run.
 */
#include "engine/base/Log.h"

#include <array>
#include <cstdio>

#include "engine/base/Event.h"
#include "engine/base/RunLocal.h"

namespace engine {
namespace {

struct LogState {
    Log::Sink sink = Log::WriteToStandardError;
    Event<const LogLine&> onMessage;
    bool isRaising = false;
};

RunLocal<LogState> state;

}  // namespace

void Log::Write(const LogLine& line) {
    // The sink comes ahead of the check below, so a line logged by a listener is still written
    // out.
    state->sink(line);
    // What a listener logs is not told to the listeners again.
    if (std::exchange(state->isRaising, true)) return;
    // An exception from a listener is caught inside Raise and logged through this same function
    // while the flag is set, so the flag is reset afterwards.
    state->onMessage.Raise(line);
    state->isRaising = false;
}

void Log::CurrentException(std::string_view where) {
    std::string text = "Unknown exception";
    try {
        // Rethrows the exception being handled to learn its type. Outside a catch block this would
        // end the program.
        throw;
    } catch (const std::exception& error) {
        text = error.what();
    } catch (...) {
    }
    Write({LogKind::Exception, text, fmt::format("in {}", where)});
}

Event<const LogLine&>& Log::OnMessage() {
    return state->onMessage;
}

void Log::SetSink(Sink sink) {
    state->sink = std::move(sink);
}

void Log::WriteToStandardError(const LogLine& line) {
    // Indexed by LogKind, so the order must match the enumerators.
    static constexpr std::array PREFIXES{"", "warning: ", "error: ", "error: "};
    const std::string where = line.stackTrace.empty() ? "" : " (" + line.stackTrace + ")";
    std::fprintf(stderr, "%s%s%s\n", PREFIXES.at(std::size_t(line.kind)), line.text.c_str(), where.c_str());
}

void Log::Format(LogKind kind, fmt::string_view format, fmt::format_args args) {
    Write({kind, fmt::vformat(format, args)});
}

}  // namespace engine
