#include <benchmark/benchmark.h>

#include "bench/Game.h"
#include "content/Game.h"
#include "core/save/GameSaver.h"
#include "core/startup/GameStateController.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "gamesaver/JsonSaver.h"

namespace bench {
namespace {

using Calvir::GameSaver::JsonSaver;

/// Starts the game over what its folder holds, and runs it until the whole world has loaded; then, untimed, quits.
void StartAndQuit(benchmark::State& state, FinishedGame& game) {
    game.run.emplace(QuietOptions(game.folder));
    content::Boot();
    while (!game::GameStateController::IsGameLoadCompletedFully()) game.run->Tick(pilot::Driver::FRAME);
    state.PauseTiming();
    game.Quit();
    state.ResumeTiming();
}

/// As StartAndQuit, over a file written anew, untimed, before each start.
void StartOverAndQuit(benchmark::State& state, FinishedGame& game, const std::filesystem::path& path,
                      const std::string& bytes) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::files::Write(path, bytes);
        state.ResumeTiming();
        StartAndQuit(state, game);
    }
}

/// From the save of a finished game, which has the most to restore.
void ToPlaymode(benchmark::State& state) {
    FinishedGame game;
    game.Quit();
    for (auto _ : state) StartAndQuit(state, game);
}

/// From that save with as many records of clouds that the world does not have as the largest save that is read holds.
/// `bytes` is the length of the save before, `after` after the first write.
void ToPlaymodeOverStrays(benchmark::State& state) {
    FinishedGame game;
    const std::string path = game::GameSaver::Settings().SavePath();
    const int key = game::GameSaver::GetEncryptionKeyWithCurrentSettings();
    game.Quit();
    std::string save = JsonSaver::EncryptOrDecrypt(*engine::files::Read(path), key);
    std::string strays;
    for (int stray = 0; save.size() + strays.size() + 40 < JsonSaver::MOST_BYTES; ++stray)
        strays += fmt::format(R"({{"CloudID":{},"IsUnlocked":true}},)", 100'000 + stray);
    save.insert(save.find(R"("CloudsData":[)") + 14, strays);
    save = JsonSaver::EncryptOrDecrypt(save, key);
    StartOverAndQuit(state, game, path, save);
    state.counters["bytes"] = double(save.size());
    state.counters["after"] = double(engine::files::Read(path)->size());
}

/// From the preferences of a finished game led by as many keys of farms that the world does not have as the largest
/// file that is read holds, sorted as the game writes them. `bytes` is the length of that file, `own` of the game's
/// own, and `after` of the file after the first write.
void ToPlaymodeOverStrayPreferences(benchmark::State& state) {
    FinishedGame game;
    const auto path = game.folder.Path() / engine::Preferences::FILE_NAME;
    game.Quit();
    const std::string own = *engine::files::Read(path);
    std::string strays = "{";
    for (int stray = 0; own.size() + strays.size() + 40 < engine::Preferences::MOST_BYTES; ++stray)
        strays += fmt::format(R"("IdleMoneyFarm Date {:07}":"1",)", stray);
    const std::string preferences = strays + own.substr(1);
    StartOverAndQuit(state, game, path, preferences);
    state.counters["bytes"] = double(preferences.size());
    state.counters["own"] = double(own.size());
    state.counters["after"] = double(engine::files::Read(path)->size());
}

BENCHMARK(ToPlaymode)->Name("Start/ToPlaymode")->Unit(benchmark::kMillisecond);
BENCHMARK(ToPlaymodeOverStrays)->Name("Start/ToPlaymodeOverStrays")->Unit(benchmark::kMillisecond);
BENCHMARK(ToPlaymodeOverStrayPreferences)->Name("Start/ToPlaymodeOverStrayPreferences")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
