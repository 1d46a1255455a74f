/*
 * Shows and hides an upgrade panel and rebuilds its price rows. Creation hides the panel and
 * subscribes to the upgradable object, whose events then open or refill it. A refill discards the
 * rows on show and makes new ones from the price of the next level.
 */
#include "core/levels/UpgradableObjectUI.h"

#include "core/levels/UpgradableObject.h"
#include "core/loaders/LoadableResourceUI.h"
#include "engine/ui/Layout.h"
#include "presentation/tweens/ScaleTweens.h"

namespace game {

using namespace engine;

void UpgradableObjectUI::Created() {
    _upgradableObject->OnUpgradeSystemEnabled.Add(this, &UpgradableObjectUI::EnableUI);
    _upgradableObject->OnLevelUpgraded.Add(this, &UpgradableObjectUI::FillResourcesList);
    Object().SetActive(false);
}

void UpgradableObjectUI::EnableUI() {
    if (_upgradableObject->IsMaxLevelAchieved()) {
        DisableUI();
        return;
    }
    Object().SetActive(true);
    _enablingTween->Execute(true);
    FillResourcesList();
}

void UpgradableObjectUI::DisableUI() {
    _enablingTween->Execute(false);
}

// At level index 0 the caption reads "lvl 2:", the level that the listed price buys.
void UpgradableObjectUI::FillResourcesList() {
    if (_upgradableObject->IsMaxLevelAchieved()) DisableUI();
    // The member list is emptied before the loop starts, so it never holds a row that is being
    // destroyed.
    for (const Ref<LoadableResourceUI>& row : std::exchange(_currentFields, {})) row->Object().Destroy();

    // Levels are shown counting from 1, and this is the one being paid for.
    _lvlNumberText->SetValue(fmt::format("lvl {}:", _upgradableObject->CurrentLevelIndex() + 2));
    _resources = _upgradableObject->GetUpgradePrice();
    for (const PriceLine& line : _resources) {
        LoadableResourceUI& row = _rowTemplate.Instantiate(*_fieldsParent);
        if (line->InputResType == InputResourceType::None) continue;
        row.Initialize(*_containersDataList, *_currencyDataList, line);
        _currentFields.emplace_back(row);
    }
    ui::UpdateLayout();
}

}  // namespace game
