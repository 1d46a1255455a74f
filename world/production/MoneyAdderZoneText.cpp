/*
 * Rewrites both lines of a sign when the holder's balance changes, when the upgrade system is
 * enabled and when the component itself is enabled, taking the maximum from the current level
 * rather than from the farm.
 */
#include "world/production/MoneyAdderZoneText.h"

#include "core/currency/CurrencyHolder.h"
#include "engine/ui/Text.h"
#include "world/production/ProductionLevels.h"

namespace game {

void MoneyAdderZoneText::UpdateText() {
    _moneyText->SetValue(fmt::format("get\n{}{}", _moneyHolder->CurrencyCount(), _coinIconCode));
    _maxMoneyText->SetValue(fmt::format("max: {}", _moneyFarmUpgradeSystem->CurrentLevelData().MoneyMaxCount()));
}

void MoneyAdderZoneText::Created() {
    _moneyHolder->OnMoneyCountChanged.Add(this, &MoneyAdderZoneText::UpdateText);
    _moneyFarmUpgradeSystem->OnUpgradeSystemEnabled.Add(this, &MoneyAdderZoneText::UpdateText);
}

}  // namespace game
