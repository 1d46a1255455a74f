#include <fstream>
#include <sstream>

#include <benchmark/benchmark.h>

#include "bench/Game.h"
#include "core/save/GameSaver.h"
#include "engine/system/Files.h"
#include "engine/system/Persistence.h"
#include "tests/pilot/player/Player.h"

namespace bench {
namespace {

using game::GameSaver;

/// Going to the background makes everything write its record.
std::string FinishedSave(FinishedGame& game) {
    game.player->Away(0);
    return engine::files::Read(GameSaver::Settings().SavePath()).value();
}

/// One write of the whole record, as at the end of a frame in which something changed.
void Write(benchmark::State& state) {
    FinishedGame game;
    state.counters["bytes"] = double(FinishedSave(game).size());
    for (auto _ : state) {
        GameSaver::SaveChanged();
        engine::Persistence::WriteChanged();
    }
}

/// What saving cannot go below.
void RawWrite(benchmark::State& state) {
    FinishedGame game;
    const std::string bytes = FinishedSave(game);
    const std::string path = GameSaver::Settings().SavePath(), temporary = path + ".tmp";
    state.counters["bytes"] = double(bytes.size());
    for (auto _ : state) {
        std::ofstream(temporary, std::ios::binary) << bytes;
        std::filesystem::rename(temporary, path);
    }
}

/// The first minute past the tutorial, with coins to spend: trading, paying clouds, raising levels. `share` is the real
/// time spent writing the save and the preferences, as a part of that minute.
void BusyMinute(benchmark::State& state) {
    constexpr double MINUTE = 60;
    double saving = 0;
    int writes = 0;
    for (auto _ : state) {
        const test::TemporaryFolder folder;
        engine::Engine run(QuietOptions(folder));
        game::SaveGame& save = GameSaver::Save();
        save.TutorialData.TutorialCompleted = save.RateUsWasShowed = true;
        save.PlayerTargetData = {};
        save.MoneyCount = 5'000;
        GameSaver::SaveChanged();
        pilot::Driver player(run);
        player.ClearScreen();
        GameSaver::OnSavedSave->Add([&] { ++writes; });

        const double savingBefore = engine::Persistence::SecondsSpent();
        std::ostringstream timeline;
        pilot::Play(player, MINUTE, timeline);
        saving += engine::Persistence::SecondsSpent() - savingBefore;
        if (std::getenv("TIMELINE")) fmt::print(stderr, "{}\n", timeline.str());
    }
    state.counters["share"] = benchmark::Counter(saving / MINUTE, benchmark::Counter::kAvgIterations);
    state.counters["writes"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
}

BENCHMARK(Write)->Name("Save/Write")->Unit(benchmark::kMillisecond);
BENCHMARK(RawWrite)->Name("Save/RawWrite")->Unit(benchmark::kMillisecond);
BENCHMARK(BusyMinute)->Name("Save/BusyMinute")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bench
