/*
 * Keeps one upgrade row in step with two sources. A level change refreshes the level, bar and
 * cached cost and then the colours, while a money change redoes only the affordability part with
 * that cached cost.
 */
#include "presentation/upgrades/UpgradeButton.h"

#include "core/currency/CurrencyHolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ship/upgrades/UpgradeSystem.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view BRIGHT_COIN = "<sprite index=0> ";
constexpr std::string_view DULL_COIN = "<sprite index=1> ";

void ShowPrice(ui::Text& text, std::string_view coin, int cost, Color color) {
    text.SetValue(fmt::format("{}{}", coin, cost));
    text.color = color;
}

}  // namespace

void UpgradeButton::SetupButton(game::UpgradeSystem& usystem, CurrencyHolder& money) {
    _upgradeSystem = usystem;
    _playerMoneyHolder = money;
    usystem.OnUpgradeLevelChanged.Add(this, &UpgradeButton::UpdateButton);
    money.OnMoneyCountChanged.Add(this, &UpgradeButton::CheckColors);
    // Passes the row's own type, so the filter lets this first fill through.
    UpdateButton(_currentUpgradeType);
}

void UpgradeButton::UpdateButton(Upgrade utype) {
    // The event reports whichever upgrade changed, and each row reacts only to its own.
    if (utype != _currentUpgradeType) return;

    const int level = _upgradeSystem->GetLevel(utype);
    const int maxLevel = _upgradeSystem->GetMaxLevel(utype);
    _currentCost = _upgradeSystem->GetCost(utype);
    // Levels count from 0: level 2 of 4 shows "3" with the bar half full.
    _levelText->SetValue(std::to_string(level + 1));
    // A maximum of 0 gives a full bar instead of a division by zero.
    _progress->fillAmount = maxLevel > 0 ? float(level) / float(maxLevel) : 1;
    // Comes last because it needs the new cost and may replace the level number with "MAX".
    CheckColors();
}

void UpgradeButton::CheckColors() {
    const bool hasNextLevel = _upgradeSystem->CanBeUpgraded(_currentUpgradeType);
    const bool canBuy = hasNextLevel && _playerMoneyHolder->CanGetMoney(_currentCost);
    _button->SetInteractable(canBuy);
    ShowPrice(*_moneyText, canBuy ? BRIGHT_COIN : DULL_COIN, _currentCost, canBuy ? _baseColor : _disabledColor);
    ShowPrice(*_rewardMoneyText, BRIGHT_COIN, _currentCost, _rewardColor);
    if (hasNextLevel) return;

    _moneyText->SetValue("MAX LVL");
    _levelText->SetValue("MAX");
}

}  // namespace game
