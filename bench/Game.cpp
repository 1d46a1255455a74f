/*
 * Brings up a game in its finished state and checks that it got there. The constructor starts once
 * with an unedited save, takes from that world the edit that finishes it, and restarts with the
 * edit applied. Later restarts reuse the same edit and differ only in the ship's place.
 */
#include "bench/Game.h"

#include "core/buildables/BuildableObject.h"
#include "core/cargo/ContainersManager.h"
#include "core/levels/UpgradableObject.h"
#include "core/save/GameSaver.h"
#include "ship/upgrades/UpgradeSystem.h"
#include "tests/pilot/driver/Sight.h"
#include "world/clouds/CloudPack.h"

namespace bench {

using namespace engine;
using namespace game;
using namespace pilot;

namespace {

/// By then the far continent is hidden and the first frames' tweens are over.
constexpr double SETTLING_SECONDS = 3;

template <class T>
void RequireOfAll(bool (T::*holds)() const, std::string_view what) {
    // Only what is present is checked; a type with no objects passes.
    for (const auto& each : AllPresent<T>()) {
        if (!std::invoke(holds, *each)) throw Failure("{} is not {}", each->Describe(), what);
    }
}

void RequireFinished() {
    RequireOfAll(&CloudPack::IsUnlocked, "open");
    RequireOfAll(&BuildableObject::IsBuilded, "built");
    RequireOfAll(&UpgradableObject::IsMaxLevelAchieved, "at its last level");
    const UpgradeSystem& upgrades = Ship().UpgradeSystem();
    if (upgrades.LengthCanBeUpgraded() || upgrades.HeightCanBeUpgraded() || Ship().ContainerManager().HasEmptyPlaces())
        throw Failure("the ship could carry more");
}

}  // namespace

EngineOptions QuietOptions(const test::TemporaryFolder& folder, Int2 screenSize) {
    return {.application = {.dataFolder = folder.Path()}, .screenSize = screenSize, .log = [](const LogLine& line) {
                if (line.kind >= LogKind::Error && !IsRefusedAdvert(line.text)) Log::WriteToStandardError(line);
            }};
}

FinishedGame::FinishedGame(Int2 screenSize) : _screenSize(screenSize) {
    Start([](SaveGame&) {});
    _finish = FinishedWorld();
    RestartAt(PlaceOf(Ship()));
}

void FinishedGame::RestartAt(Vec2 place) {
    Start([&](SaveGame& save) {
        // Replaces the whole save, so it has to come before the finishing edit, which it would
        // otherwise wipe out.
        save = {.LastPosition = {place.x, place.y}};
        _finish(save);
    });
    player->Wait(SETTLING_SECONDS);
    player->ClearScreen();
    RequireFinished();
}

void FinishedGame::Quit() {
    // The driver was made from the engine, so it goes first. Both may be empty, as on the first
    // start.
    player.reset();
    run.reset();
}

void FinishedGame::Start(const SaveEdit& prepare) {
    Quit();
    run.emplace(QuietOptions(folder, _screenSize));
    // The save is edited and marked changed before the driver exists, so the driver starts from
    // the edited one.
    prepare(GameSaver::Save());
    GameSaver::SaveChanged();
    player.emplace(*run);
    player->ClearScreen();
}

}  // namespace bench
