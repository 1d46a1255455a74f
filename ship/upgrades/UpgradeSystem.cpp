/*
 * Holds the working copy of the three upgrade levels and carries each change to the save, the ship
 * and the listeners. Started fetches the ship's parts and launches Restore, which waits for the
 * containers, then loads and applies the saved levels. Only after that does UpgradeStat sell or
 * grant a level. Both paths go through Apply, which sets the ship from the current level, so the
 * level must be stored first.
 */
#include "ship/upgrades/UpgradeSystem.h"

#include "core/cargo/SpecialCargoManager.h"
#include "core/currency/CurrencyHolder.h"
#include "core/log/AnalyticEventsSender.h"
#include "core/save/GameSaver.h"
#include "presentation/tweens/ScaleTweens.h"
#include "ship/hull/ShipResizer.h"
#include "ship/movement/PlayerMoveController.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

namespace {

// Indexed by the value of Upgrade, so the order must follow the enum.
constexpr std::array<std::string_view, UPGRADE_COUNT> LOG_NAMES{"Ship Length", "Ship Height", "Ship Speed"};

/// Padded, should the file have had too few.
int& SavedLevel(Upgrade utype) {
    // Returns a reference into the save, so assigning to it changes the save. New entries start at
    // 0, and the resize keeps the levels already there.
    std::vector<int>& levels = GameSaver::Save().UpgradeLevels;
    if (levels.size() < UPGRADE_COUNT) levels.resize(UPGRADE_COUNT);
    return levels[std::size_t(utype)];
}

}  // namespace

int UpgradeSystem::GetLevel(Upgrade utype) const {
    // An index outside the array counts as level 0.
    return std::size_t(utype) < _upgradeLevels.size() ? _upgradeLevels[std::size_t(utype)] : 0;
}

int UpgradeSystem::GetMaxLevel(Upgrade utype) const {
    switch (utype) {
        // Levels start at 0, so four prices give a top level of 3.
        case Upgrade::Length: return int(_lengthSettings->UpgradeCosts().size()) - 1;
        case Upgrade::Height: return int(_heightSettings->UpgradeCosts().size()) - 1;
        case Upgrade::Speed: return int(_speedSettings->UpgradeCosts().size()) - 1;
    }
    return -1;
}

int UpgradeSystem::GetCost(Upgrade utype) const {
    // At the top level this reads the last entry, which exists but is never charged. Past the end,
    // at() throws.
    const auto level = std::size_t(GetLevel(utype));
    switch (utype) {
        case Upgrade::Length: return _lengthSettings->UpgradeCosts().at(level);
        case Upgrade::Height: return _heightSettings->UpgradeCosts().at(level);
        case Upgrade::Speed: return int(_speedSettings->UpgradeCosts().at(level).y);
    }
    return 0;
}

void UpgradeSystem::UpgradeStat(Upgrade utype, bool isFree) {
    // Before the saved levels are in, level 1 would be written over the real one.
    if (!_isInitialized || !CanBeUpgraded(utype)) return;
    // A free upgrade skips the call to GetMoney altogether. The price is read before the level
    // goes up, because entry i pays for leaving level i.
    if (!isFree && !_playerMoneyHolder->GetMoney(GetCost(utype))) return;

    const int level = ++_upgradeLevels[std::size_t(utype)];
    SavedLevel(utype) = level;
    GameSaver::SaveChanged();

    Apply(utype, false);
    AnalyticEventsSender::OnUpgrade(LOG_NAMES[std::size_t(utype)], level);
    if (utype == Upgrade::Height) _pushScaleTween->Execute(true);
    OnUpgradeLevelChanged.Raise(utype);
}

void UpgradeSystem::Started() {
    _shipResizer = _playerUnit->ShipResizer();
    _moveController = _playerUnit->PlayerMoveController();
    _playerMoneyHolder = _playerUnit->MoneyHolder();
    RunToCompletion([this] { return Restore(); });
}

Routine UpgradeSystem::Restore() {
    // Nothing is applied to the ship until the containers report that their placeholders are set
    // up.
    co_await Until([this] { return _playerUnit->ContainerManager().SetuppedPlaceholders(); });
    for (const Upgrade utype : {Upgrade::Speed, Upgrade::Length, Upgrade::Height}) {
        // A save may hold more levels than the settings now offer: 9 with four prices becomes 3.
        // The clamped level is not written back here.
        _upgradeLevels[std::size_t(utype)] = std::clamp(SavedLevel(utype), 0, GetMaxLevel(utype));
        Apply(utype, true);
    }
    _playerUnit->ContainerManager().IsInitialized = true;
    // Set last, so UpgradeStat stays shut until the three levels are in place.
    _isInitialized = true;
}

void UpgradeSystem::Apply(Upgrade utype, bool isFromSave) {
    switch (utype) {
        case Upgrade::Length:
            // Compares the level instead of looking for the moment it is reached, so Unlock is
            // called again on restore and on later length upgrades.
            if (LengthLevel() >= _unlockSpecialCargoAtLevel) _specialCargoManager->Unlock();
            _shipResizer->ChangeLength(_shipResizer->BaseLength() + LengthLevel(), isFromSave);
            break;
        case Upgrade::Height:
            _shipResizer->ChangeHeight(_shipResizer->BaseHeight() + HeightLevel());
            ShowCabin();
            break;
        case Upgrade::Speed:
            _moveController->SetMoveSpeed(_speedSettings->UpgradeCosts().at(std::size_t(SpeedLevel())).x);
            break;
    }
}

void UpgradeSystem::ShowCabin() {
    // With three models, levels 0 to 2 show their own and level 5 shows the third. With no models
    // the loop has nothing to do.
    const std::size_t shown = std::min(std::size_t(HeightLevel()), _heightModels.size() - 1);
    for (std::size_t i = 0; i < _heightModels.size(); ++i) _heightModels[i]->SetActive(i == shown);
}

}  // namespace game
