#include <fstream>

#include <benchmark/benchmark.h>

#include "bench/Game.h"
#include "core/save/GameSaver.h"
#include "engine/system/Files.h"

namespace bench {
namespace {

using game::GameSaver;

/// Going to the background makes everything write its record.
std::string FinishedSave(FinishedGame& game) {
    game.player->Away(0);
    return engine::files::Read(GameSaver::Settings().SavePath()).value();
}

void Write(benchmark::State& state) {
    FinishedGame game;
    state.counters["bytes"] = double(FinishedSave(game).size());
    for (auto _ : state) GameSaver::SaveChanged();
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

BENCHMARK(Write)->Name("Save/Write")->Unit(benchmark::kMillisecond);
BENCHMARK(RawWrite)->Name("Save/RawWrite")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
