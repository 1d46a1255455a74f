#include <fstream>

#include <benchmark/benchmark.h>

#include "core/save/GameSaver.h"
#include "engine/Engine.h"
#include "engine/system/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace engine;
using namespace game;

/// An engine with a save as large as they get: a full hold, and a record for everything in the world.
struct LateGame {
    LateGame() {
        SaveGame& save = GameSaver::Save();
        save.ContainersData.ContainerTypes.assign(600, 3);
        save.ProfitsData.FindOrAdd({"Blue"}).Prices.assign(600, 120);
        for (int n = 0; n < 40; ++n) {
            const std::string id = fmt::format("port-of-somewhere-{}", n);
            save.CloudsData.FindOrAdd({n, true, 12'000});
            save.UpgradableObjectsSave.FindOrAdd({id, 2, {1500, 20}});
            save.BuildableObjectsSave.FindOrAdd({id, true, {1500, 20}});
        }
        GameSaver::SaveChanged();
    }

    test::TemporaryFolder folder;
    Engine engine{{.application = {.dataFolder = folder.Path()}}};
};

void SaveChanged(benchmark::State& state) {
    const LateGame game;
    for (auto _ : state) GameSaver::SaveChanged();
    state.counters["bytes"] = double(std::filesystem::file_size(GameSaver::Settings().SavePath()));
}
BENCHMARK(SaveChanged)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// What saving cannot go below.
void BareWriteAndRename(benchmark::State& state) {
    const LateGame game;
    const std::string path = GameSaver::Settings().SavePath(), temporary = path + ".tmp";
    const std::string bytes = files::Read(path).value();
    for (auto _ : state) {
        std::ofstream(temporary, std::ios::binary) << bytes;
        std::filesystem::rename(temporary, path);
    }
}
BENCHMARK(BareWriteAndRename)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
