#include <benchmark/benchmark.h>

#include "bench/Game.h"
#include "content/Game.h"
#include "core/startup/GameStateController.h"

namespace bench {
namespace {

/// From the save of a finished game, which has the most to restore.
void ToPlaymode(benchmark::State& state) {
    FinishedGame game;
    game.Quit();
    for (auto _ : state) {
        game.run.emplace(QuietOptions(game.folder));
        content::Boot();
        while (!game::GameStateController::IsGameLoadCompletedFully()) game.run->Tick(pilot::Driver::FRAME);
        state.PauseTiming();
        game.Quit();
        state.ResumeTiming();
    }
}

BENCHMARK(ToPlaymode)->Name("Start/ToPlaymode")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
