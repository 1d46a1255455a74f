#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ship/upgrades/Upgrade.h"

namespace engine::ui {
class Button;
class Element;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class CurrencyHolder;
class UpgradeSystem;

/// One row of the upgrade screen: the level, progress and price of one upgrade, and whether it can be bought.
class UpgradeButton : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::ui::Element> _moneyTextParent;
    engine::Ref<engine::ui::Text> _levelText;
    engine::Ref<engine::ui::Text> _moneyText;
    /// The price as the free-upgrade offer shows it.
    engine::Ref<engine::ui::Text> _rewardMoneyText;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Image> _progress;
    engine::Color _baseColor = engine::WHITE;
    engine::Color _disabledColor = engine::WHITE;
    engine::Color _rewardColor = engine::WHITE;
    Upgrade _currentUpgradeType = Upgrade::Length;

    engine::Event<Upgrade> OnButtonPressed;

    Upgrade UpgradeType() const { return _currentUpgradeType; }
    /// Empty until the row is set up.
    engine::Ref<game::UpgradeSystem> UpgradeSystem() const { return _upgradeSystem; }

    void SetupButton(game::UpgradeSystem& usystem, CurrencyHolder& money);
    void UpdateButton(Upgrade utype);
    void CheckColors();
    void OnPressed() { OnButtonPressed.Raise(_currentUpgradeType); }

private:
    engine::Ref<game::UpgradeSystem> _upgradeSystem;
    engine::Ref<CurrencyHolder> _playerMoneyHolder;
    int _currentCost = 0;
};

}  // namespace game
