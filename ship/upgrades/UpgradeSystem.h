#pragma once

#include <array>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ship/upgrades/Upgrade.h"

namespace game {

class CurrencyHolder;
class PlayerMoveController;
class PlayerUnit;
class PushScaleTween;
class ShipResizer;
class SpecialCargoManager;

/// The ship's length, height and speed levels: restores them, sells the next ones and applies them to the ship.
class UpgradeSystem : public engine::Component {
public:
    // Designer data
    engine::Ref<PlayerUnit> _playerUnit;
    engine::Ref<SpecialCargoManager> _specialCargoManager;
    int _unlockSpecialCargoAtLevel = 0;
    /// The cabin of each height level. The last stays for the levels beyond.
    std::vector<engine::Ref<engine::SceneObject>> _heightModels;
    engine::Asset<SpeedUpgradeSettings> _speedSettings;
    engine::Asset<LengthUpgradeSettings> _lengthSettings;
    engine::Asset<HeightUpgradeSettings> _heightSettings;
    engine::Ref<PushScaleTween> _pushScaleTween;

    /// Not raised for the levels that are restored at the start.
    engine::Event<Upgrade> OnUpgradeLevelChanged;

    bool IsInitialized() const { return _isInitialized; }
    int SpecialCargoUnlockLevel() const { return _unlockSpecialCargoAtLevel; }

    int GetLevel(Upgrade utype) const;
    int LengthLevel() const { return GetLevel(Upgrade::Length); }
    int HeightLevel() const { return GetLevel(Upgrade::Height); }
    int SpeedLevel() const { return GetLevel(Upgrade::Speed); }

    int GetMaxLevel(Upgrade utype) const;
    int LengthMaxLevel() const { return GetMaxLevel(Upgrade::Length); }

    bool CanBeUpgraded(Upgrade utype) const { return GetLevel(utype) < GetMaxLevel(utype); }
    bool LengthCanBeUpgraded() const { return CanBeUpgraded(Upgrade::Length); }
    bool HeightCanBeUpgraded() const { return CanBeUpgraded(Upgrade::Height); }
    bool SpeedCanBeUpgraded() const { return CanBeUpgraded(Upgrade::Speed); }

    /// The price of the next level.
    int GetCost(Upgrade utype) const;
    int LengthUpgradeCost() const { return GetCost(Upgrade::Length); }
    int HeightUpgradeCost() const { return GetCost(Upgrade::Height); }
    int SpeedUpgradeCost() const { return GetCost(Upgrade::Speed); }

    /// Buys or grants the next level. Nothing happens at the top level, when coins are short, or before the saved
    /// levels are in.
    void UpgradeStat(Upgrade utype, bool isFree);
    void UpgradeLength(bool isFree) { UpgradeStat(Upgrade::Length, isFree); }
    void UpgradeHeight(bool isFree) { UpgradeStat(Upgrade::Height, isFree); }
    void UpgradeSpeed(bool isFree) { UpgradeStat(Upgrade::Speed, isFree); }

private:
    void Started() override;
    engine::Routine Restore();
    void Apply(Upgrade utype, bool isFromSave);
    void ShowCabin();

    engine::Ref<ShipResizer> _shipResizer;
    engine::Ref<PlayerMoveController> _moveController;
    engine::Ref<CurrencyHolder> _playerMoneyHolder;
    std::array<int, UPGRADE_COUNT> _upgradeLevels{};
    bool _isInitialized = false;
};

}  // namespace game
