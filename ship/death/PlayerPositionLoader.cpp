/*
 * Chooses a place for the ship from the saved position, moves it there and loads the continent
 * around it. At start-up the save points are gathered once the game has loaded, and later calls to
 * LoadPosition reuse that list. Without a usable point, the ship goes to the start point in
 * America.
 */
#include "ship/death/PlayerPositionLoader.h"

#include <limits>

#include "core/save/GameSaver.h"
#include "core/save/SavePosition.h"
#include "core/startup/GameStateController.h"
#include "ship/effects/ShipWaterTrailController.h"
#include "ship/units/PlayerUnit.h"
#include "world/clouds/CloudPack.h"
#include "world/continents/ContinentMarker.h"

namespace game {

using namespace engine;
using Continent = ContinentCloudsManager::Continent;

namespace {

constexpr Vec2 START_POINT{PlayerPositionLoader::DEFAULT_X, PlayerPositionLoader::DEFAULT_Z};

// A point under no cloud pack counts as open, as does one whose pack is unlocked.
bool IsInOpenWater(const SceneObject& savePoint) {
    const auto* cloud = savePoint.GetInParents<CloudPack>();
    return !cloud || cloud->IsUnlocked();
}

// A point without a marker is logged as an error and taken to be in America, so loading can go on.
Continent ContinentOf(const SceneObject& savePoint) {
    if (const auto* marker = savePoint.GetInParents<ContinentMarker>()) return marker->Continent();
    Log::Error(
        "У сейв поинта в родителях нет ContinentMarker (обычно вешается на CloudsSaver). Включаю континент Америка");
    return Continent::America;
}

}  // namespace

void PlayerPositionLoader::Started() {
    RunToCompletion([this] { return PlaceWhenLoaded(); });
}

Routine PlayerPositionLoader::PlaceWhenLoaded() {
    co_await Until(GameStateController::IsGameLoadCompletedFully);
    co_await NextFrame();
    savePoints = SceneObject::FindAll<SavePosition>();
    LoadPosition(false);
}

void PlayerPositionLoader::LoadPosition(bool forceLoad) {
    const SceneObject* point = ChooseSavePoint();
    SceneObject& ship = _playerUnit->Object();
    // The flag encloses the jump, so the front trail knows that this change of position is not
    // sailing.
    _playerUnit->FrontTrailController().IsTeleporting(true);
    // Only x and z change; the ship keeps its own height.
    ship.SetPosition(AtHeight(point ? Flat(point->Position()) : START_POINT, ship.Position().y));
    _playerUnit->FrontTrailController().IsTeleporting(false);

    const Continent continent = point ? ContinentOf(*point) : Continent::America;
    if (ContinentCloudsManager::Instance) ContinentCloudsManager::Instance->LoadContinent(continent, forceLoad);
}

const SceneObject* PlayerPositionLoader::ChooseSavePoint() const {
    const auto& [x, z] = GameSaver::Save().LastPosition;
    // A save still at the default, 2717 and 1231, means the start point. A NaN has to be stopped
    // here too: its distances would fail the comparison below, and the last open point would win.
    if (Vec2(x, z) == START_POINT || !std::isfinite(x) || !std::isfinite(z)) return nullptr;

    const Vec3 saved{x, _playerUnit->Object().Position().y, z};
    const SceneObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<SavePosition>& point : savePoints) {
        if (!point || !IsInOpenWater(point->Object())) continue;
        const float distance = glm::distance(saved, point->Object().Position());
        // Of two points equally far away, the first found is kept.
        if (distance >= nearestDistance) continue;
        nearest = &point->Object();
        nearestDistance = distance;
    }
    return nearest;
}

}  // namespace game
