/*
 * Drives the engine held in `run` by ticking it in steps of FRAME, so a test's seconds become
 * frame counts instead of real waiting. The log callback set in the constructor also copies errors
 * and exceptions to _errors, which the destructor expects to be empty.
 */
#include "tests/support/TestEngine.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace test {

using namespace engine;

EngineTest::EngineTest() {
    options.application.dataFolder = dataFolder.Path();
    options.log = [this](const LogLine& line) {
        log.push_back(line.text);
        if (line.kind == LogKind::Error) _errors.push_back(line.text);
        if (line.kind == LogKind::Exception) _errors.push_back(line.text + " " + line.stackTrace);
    };
    run.emplace(options);
}

EngineTest::~EngineTest() {
    // The engine goes first, so that errors logged while it quits are still counted.
    run.reset();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "Errors were logged";
}

void EngineTest::Restart(double secondsAway) {
    // The running engine's clock must be read before emplace destroys that engine.
    if (run) options.now = Time::UtcNow();
    options.now += std::chrono::duration<double>(secondsAway);
    run.emplace(options);
}

void EngineTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) run->Tick(FRAME);
}

void EngineTest::Advance(double seconds) {
    Frames(int(std::lround(seconds / FRAME)));
}

bool EngineTest::AdvanceUntil(const std::function<bool()>& condition, double limit) {
    for (auto frames = std::lround(limit / FRAME); frames > 0 && !condition(); --frames) Frames();
    return condition();
}

void EngineTest::Away(double seconds) {
    run->SetFocus(false);
    run->Tick(seconds);
    run->SetFocus(true);
}

void EngineTest::TapAt(Vec2 pixel) {
    Input::Press(0, pixel);
    Input::Lift(0);
    Frames(2);
}

SceneObject& EngineTest::Spawn(const SceneObject::Builder& build) {
    return Scenes::Persistent().Build("Test", build);
}

}  // namespace test
