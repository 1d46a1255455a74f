/*
 * Connects the player's guns with their saved ids and unlocks, working on a list loaded at
 * creation and written back on request.
 */
#include "ship/battle/GunUpgrades.h"

#include "core/save/GameSaver.h"
#include "core/save/UniqueObjectID.h"
#include "ship/battle/SalvoGun.h"

namespace game {

using namespace engine;

void PlayerGunsData::Init() {
    // Cleared so that a repeated call does not list guns twice.
    _gunsInfo.clear();
    for (const Ref<SalvoGun>& gun : _guns) _gunsInfo.push_back({gun->Object().Require<UniqueObjectID>().Value()});
    _isInit = true;
}

Ref<SalvoGun> PlayerGunsData::GetGun(int index) const {
    // Negative or too large indexes give null.
    return HasLevel(_guns, index) ? _guns[std::size_t(index)] : nullptr;
}

void PlayerGunUpdateController::Created() {
    _unlockedGuns = GameSaver::Save().UnlockedGuns;
    _upgradeData = _gun->GunUpgrade();
}

void PlayerGunUpdateController::SaveUnlockedGuns() {
    GameSaver::Save().UnlockedGuns = _unlockedGuns;
    GameSaver::SaveChanged();
}

}  // namespace game
