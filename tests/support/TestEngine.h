#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "tests/support/TemporaryFolder.h"

namespace test {

/// A fixture with a running engine, no scenes and an empty data folder.
/// An error in the log fails the test, unless the test has taken it with TakeErrors.
class EngineTest : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Quits in order and starts a new engine over the same data folder, with `options` as they are now.
    void Restart(double secondsAway = 0);
    void Frames(int count = 1);
    void Advance(double seconds);
    /// False if the condition has not come true within that time.
    bool AdvanceUntil(const std::function<bool()>& condition, double limit = 10);
    /// Loses focus, lets the clocks run and regains focus.
    void Away(double seconds);
    void TapAt(engine::Vec2 pixel);

    /// An object that is built whole and then goes live.
    static engine::SceneObject& Spawn(const engine::SceneObject::Builder& build = [](engine::SceneObject&) {});
    /// A component on an object of its own, created after `wire` has run.
    template <class T>
    static T& Make(const std::function<void(T&)>& wire = [](T&) {}) {
        return Spawn([&](engine::SceneObject& object) { object.Add<T>(wire); }).template Require<T>();
    }

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    TemporaryFolder dataFolder;
    engine::EngineOptions options;
    /// Every line so far, of every kind.
    std::vector<std::string> log;
    std::optional<engine::Engine> run;

private:
    std::vector<std::string> _errors;
};

}  // namespace test
