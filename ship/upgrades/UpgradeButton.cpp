/*
 * Keeps one upgrade button in step with the level of its upgrade and the player's money.
 * SetupButton stores both sources and subscribes to them. A level change refreshes the cost, the
 * level text and the bar, then goes on to the colors, while a money change redoes only the colors
 * with the cost kept from the last refresh.
 */
#include "ship/upgrades/UpgradeButton.h"

#include "core/currency/CurrencyHolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ship/upgrades/UpgradeSystem.h"

namespace game {

using namespace engine;

namespace {

void ShowPrice(ui::Text& text, int cost, bool isBright, Color color) {
    text.SetValue(fmt::format("<sprite index={}> {}", isBright ? 0 : 1, cost));
    text.color = color;
}

}  // namespace

void UpgradeButton::SetupButton(game::UpgradeSystem& usystem, CurrencyHolder& money) {
    _upgradeSystem = usystem;
    _playerMoneyHolder = money;
    usystem.OnUpgradeLevelChanged.Add(this, &UpgradeButton::UpdateButton);
    money.OnMoneyCountChanged.Add(this, &UpgradeButton::CheckColors);
    // Both references must be stored by now, since this first refresh reads the levels and the
    // money at once.
    UpdateButton(_currentUpgradeType);
}

void UpgradeButton::UpdateButton(Upgrade utype) {
    // The event is raised for upgrades of other types too.
    if (utype != _currentUpgradeType) return;

    const int level = _upgradeSystem->GetLevel(utype);
    const int maxLevel = _upgradeSystem->GetMaxLevel(utype);
    _currentCost = _upgradeSystem->GetCost(utype);
    _levelText->SetValue(std::to_string(level + 1));
    // With five entries the top level is 4, so level 2 shows as "3" with the bar half full. A
    // single entry makes the top level 0, and the bar is full instead of dividing by zero.
    _progress->fillAmount = maxLevel > 0 ? float(level) / float(maxLevel) : 1;
    CheckColors();
}

void UpgradeButton::CheckColors() {
    const bool hasNextLevel = _upgradeSystem->CanBeUpgraded(_currentUpgradeType);
    const bool canBuy = hasNextLevel && _playerMoneyHolder->CanGetMoney(_currentCost);
    _button->SetInteractable(canBuy);
    ShowPrice(*_moneyText, _currentCost, canBuy, canBuy ? _baseColor : _disabledColor);
    ShowPrice(*_rewardMoneyText, _currentCost, true, _rewardColor);
    if (hasNextLevel) return;

    // Comes after ShowPrice, which has just written a price into the same text.
    _moneyText->SetValue("MAX LVL");
    _levelText->SetValue("MAX");
}

}  // namespace game
