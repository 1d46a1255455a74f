/*
 * Times whole frames: the finished game under sail, with and without a large dormant crowd, and
 * 10,000 spinning or tweened objects in an otherwise empty engine. A plain loop over virtual calls
 * does the same rotation without scene objects, as a baseline for the spinners. The sailing
 * benchmarks share one loop, which also averages ship speed, saving time and save count per
 * iteration.
 */
#include <benchmark/benchmark.h>

#include "bench/Game.h"
#include "core/save/GameSaver.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Persistence.h"
#include "engine/tween/Tween.h"
#include "ship/movement/BaseMoveController.h"
#include "tests/pilot/driver/Sight.h"

namespace bench {
namespace {

using namespace engine;

constexpr int CROWD = 10'000, DORMANT_CROWD = 100'000;
constexpr float TURN_SPEED = 90;
/// A lap takes the ship past the first ports.
constexpr float LAP_SECONDS = 10;

// Used by both kinds of spinner, so that they differ only in what surrounds the rotation. A frame
// of 0.02 s gives 90 * 0.02 = 1.8.
Quat TurnOfAFrame() {
    return AngleAxis(TURN_SPEED * Time::Delta(), UP);
}

class Spinner : public Component {
    void Frame() override { Object().SetLocalRotation(Object().LocalRotation() * TurnOfAFrame()); }
};

/// What a frame of spinners would be without an engine.
struct PlainBehaviour {
    virtual ~PlainBehaviour() = default;
    virtual void Frame() = 0;
};

struct PlainSpinner : PlainBehaviour {
    void Frame() override { rotation = rotation * TurnOfAFrame(); }

    Quat rotation = NO_ROTATION;
};

/// An engine without a game, and with a crowd of objects.
struct Crowd {
    // The engine member is already running when this body builds the objects. The frame at the end
    // keeps their first one out of the timing.
    explicit Crowd(const SceneObject::Builder& build, int count = CROWD) {
        for (int i = 0; i < count; ++i) Scenes::Persistent().Build("Member", build);
        Frame();
    }
    void Frame() { run.Tick(pilot::Driver::FRAME); }

    // Must stay above the engine, whose options are made from it and which has to be destroyed
    // first.
    test::TemporaryFolder folder;
    Engine run{QuietOptions(folder)};
};

void SailInCircles(benchmark::State& state, pilot::Driver& player) {
    double speeds = 0;
    // The total keeps growing over the run, so only the difference from here belongs to this loop.
    const double saving0 = engine::Persistence::SecondsSpent();
    int writes = 0;
    game::GameSaver::OnSavedSave->Add([&] { ++writes; });
    for (auto _ : state) {
        // The time wraps every 10 s: at 12.5 s it is 2.5, a quarter of a lap, so the angle is PI /
        // 2 and the stick points along y.
        const auto angle = RepeatToFloat(Time::Now(), LAP_SECONDS) / LAP_SECONDS * 2 * PI;
        player.Stick({std::cos(angle), std::sin(angle)});
        speeds += pilot::Ship().MoveController().CurrentSpeed();
    }
    state.counters["shipSpeed"] = {speeds, benchmark::Counter::kAvgIterations};
    state.counters["savingMs"] = {1000 * (engine::Persistence::SecondsSpent() - saving0),
                                  benchmark::Counter::kAvgIterations};
    state.counters["writes"] = {double(writes), benchmark::Counter::kAvgIterations};
    // With time stopped the frames would look cheap, so the result is rejected.
    if (Time::Scale() == 0) state.SkipWithError("the game stood still");
}

void World(benchmark::State& state) {
    FinishedGame game;
    SailInCircles(state, *game.player);
}

void WorldWithDormant(benchmark::State& state) {
    FinishedGame game;
    // They have all been awake once, as the members of a pool have.
    for (int i = 0; i < DORMANT_CROWD; ++i) {
        SceneObject& object = Scenes::Persistent().AddChild("Dormant");
        object.Add<Spinner>();
        object.Add<MeshRenderer>();
    }
    game.player->Frames();
    // Switched off only after the frames above, and followed by more, so that neither waking nor
    // switching off falls into the timed part.
    for (const auto& spinner : SceneObject::FindAll<Spinner>()) spinner->Object().SetActive(false);
    game.player->Frames();
    SailInCircles(state, *game.player);
}

void Spin10k(benchmark::State& state) {
    Crowd crowd([](SceneObject& object) { object.Add<Spinner>(); });
    for (auto _ : state) crowd.Frame();
}

void Spin10kPlainLoop(benchmark::State& state) {
    // Gives TurnOfAFrame an engine's clock to read. With a count of 0 the empty builder is not
    // called.
    const Crowd clock({}, 0);
    std::vector<std::unique_ptr<PlainBehaviour>> spinners;
    std::generate_n(std::back_inserter(spinners), CROWD, std::make_unique<PlainSpinner>);
    // Keeps the optimiser from treating the rotations as unobserved and dropping them.
    benchmark::DoNotOptimize(spinners);
    for (auto _ : state) {
        for (const auto& spinner : spinners) spinner->Frame();
    }
}

void Tween10k(benchmark::State& state) {
    // Endless, because a tween of one second would end during the measurement and leave idle
    // objects to time.
    Crowd crowd([](SceneObject& object) { tween::Scale(object, Vec3(2), 1).SetLoops(Tween::ENDLESS, LoopType::Yoyo); });
    for (auto _ : state) crowd.Frame();
}

BENCHMARK(World)->Name("Frame/World")->Unit(benchmark::kMillisecond);
BENCHMARK(WorldWithDormant)->Name("Frame/WorldWithDormant")->Unit(benchmark::kMillisecond);
BENCHMARK(Spin10k)->Name("Frame/Spin10k")->Unit(benchmark::kMillisecond);
BENCHMARK(Spin10kPlainLoop)->Name("Frame/Spin10kPlainLoop")->Unit(benchmark::kMillisecond);
BENCHMARK(Tween10k)->Name("Frame/Tween10k")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
