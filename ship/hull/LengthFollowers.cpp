/*
 * Sizes things to the ship's length through one shared wait. A subclass prepares its figures in
 * Started and calls Follow, which waits for the upgrade levels, subscribes to their changes and
 * calls Resize.
 */
#include "ship/hull/LengthFollowers.h"

#include "engine/physics/Collider.h"
#include "ship/hull/ShipResizer.h"
#include "ship/units/PlayerUnit.h"
#include "ship/upgrades/UpgradeSystem.h"

namespace game {

using namespace engine;

void LengthFollower::Follow(UpgradeSystem& upgrades) {
    RunToCompletion([this, upgrades = Ref<UpgradeSystem>(upgrades)] { return AwaitLevels(upgrades); });
}

Routine LengthFollower::AwaitLevels(Ref<UpgradeSystem> upgrades) {
    co_await Until([&upgrades] { return upgrades->IsInitialized(); });
    upgrades->OnUpgradeLevelChanged.Add(this, [this](Upgrade utype) {
        if (utype == Upgrade::Length) Resize();
    });
    // The subscription reports later changes only, so the level already reached is applied here.
    Resize();
}

void PlayerColliderResizer::Started() {
    minSize = boxCollider->Size().z;
    // Set before Follow, because Resize reads it. Growing from 25 to 205 with 5 costs gives 180 /
    // 4 = 45 a level, so level 2 measures 115. A single cost would divide by zero.
    sizePerLevel = (maxSize - minSize) / float(lengthSettings->UpgradeCosts().size() - 1);
    Follow(*upgradeSystem);
}

void PlayerColliderResizer::Resize() {
    const Vec3 size = boxCollider->Size();
    boxCollider->SetSize({size.x, size.y, minSize + sizePerLevel * float(upgradeSystem->LengthLevel())});
}

void ArrowRadiusResizer::Started() {
    _player = *PlayerUnit::Instance;
    Follow(_player->UpgradeSystem());
}

void ArrowRadiusResizer::Resize() {
    const Vec3 position = Object().LocalPosition();
    // Replaces z outright instead of adding to it, so repeated calls do not accumulate.
    const float radius = _staticRadius + _multLevelLength * float(_player->ShipResizer().CurrentLengthLevel());
    Object().SetLocalPosition({position.x, position.y, radius});
}

}  // namespace game
