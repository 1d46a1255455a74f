#pragma once

#include <string>

#include "core/save/RecordList.h"
#include "core/save/SaveRecords.h"
#include "engine/scene/Component.h"
#include "ship/health/LevelTable.h"

namespace game {

class SalvoGun;

struct GunUpgradeInfo {
    int PriceCoins = 0;
    int PriceShipParts = 0;
    int Damage = 0;
    float Cooldawn = 0;
    float ShellSpeed = 0;
    float ScaleGun = 0;
};

/// The levels of a gun. A level that does not exist reads -1.
struct GunUpgradeData {
    std::vector<GunUpgradeInfo> _gunUpgrades;

    bool CheckedIdex(int index) const { return HasLevel(_gunUpgrades, index); }
    int GetPriceCoins(int index) const { return FigureOfLevel(_gunUpgrades, index, &GunUpgradeInfo::PriceCoins); }
    int GetPriceShipParts(int index) const {
        return FigureOfLevel(_gunUpgrades, index, &GunUpgradeInfo::PriceShipParts);
    }
    int GetDamage(int index) const { return FigureOfLevel(_gunUpgrades, index, &GunUpgradeInfo::Damage); }
    float GetCooldawn(int index) const { return FigureOfLevel(_gunUpgrades, index, &GunUpgradeInfo::Cooldawn); }
    float GetShellSpeed(int index) const { return FigureOfLevel(_gunUpgrades, index, &GunUpgradeInfo::ShellSpeed); }
    float GetScaleGun(int index) const { return FigureOfLevel(_gunUpgrades, index, &GunUpgradeInfo::ScaleGun); }
};

struct PlayerGunInfo {
    std::string ID;
};

/// The guns that the player can own.
class PlayerGunsData {
public:
    // Designer data
    std::vector<engine::Ref<SalvoGun>> _guns;
    std::vector<PlayerGunInfo> _gunsInfo;

    bool IsInit() const { return _isInit; }
    /// Takes down the id of each gun.
    void Init();
    /// Empty when there is no such gun.
    engine::Ref<SalvoGun> GetGun(int index) const;

private:
    bool _isInit = false;
};

/// Keeps the saved list of the player's guns. There is no way yet to buy a gun or a level.
class PlayerGunUpdateController : public engine::Component {
public:
    // Designer data
    engine::Asset<PlayerGunsData> _playerGuns;
    engine::Ref<SalvoGun> _gun;

    void SaveUnlockedGuns();
    void AddNewUnlockedGun() {}
    void UpUpgrade() {}

private:
    void Created() override;

    RecordList<UnlockedGun> _unlockedGuns;
    engine::Asset<GunUpgradeData> _upgradeData;
};

}  // namespace game
