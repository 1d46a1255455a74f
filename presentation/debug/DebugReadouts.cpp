/*
 * Shows the log, coloured by kind, and the frame rate as text on the screen.
 */
#include "presentation/debug/DebugReadouts.h"

namespace game {

using namespace engine;

namespace {

std::string Coloured(const LogLine& line) {
    if (line.kind == LogKind::Info) return line.text;
    if (line.kind == LogKind::Warning) return fmt::format(DebugLogs::YELLOW, line.text);
    return fmt::format(DebugLogs::RED, line.text);
}

}  // namespace

void DebugLogs::Init() {
    fied = Object().Require<ui::InputField>();
    fied->SetValue("");
    // Removed first, so that a second Init does not make each message appear twice.
    Log::OnMessage().RemoveAll(this);
    Log::OnMessage().Add(this, &DebugLogs::Append);
}

void DebugLogs::Append(const LogLine& line) {
    if (fied) fied->Append(fmt::format("LOG - {0}\n{1}\n\n", logCounter++, Coloured(line)));
}

void FPSCounter::Frame() {
    // A delta of 0 cannot be divided by, so the old text stays; 0.02 s reads "50 fps".
    if (Time::RealDelta() > 0) _fpsText->SetValue(fmt::format("{:.0f} fps", 1 / Time::RealDelta()));
}

}  // namespace game
