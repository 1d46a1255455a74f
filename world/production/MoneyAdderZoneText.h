#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine::ui {
class Text;
}

namespace game {

class CurrencyHolder;
class MoneyFarmUpgradeSystem;

/// The sign of a money farm: what there is to collect, and the most that it holds.
class MoneyAdderZoneText : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::ui::Text> _moneyText;
    engine::Ref<engine::ui::Text> _maxMoneyText;
    engine::Ref<MoneyFarmUpgradeSystem> _moneyFarmUpgradeSystem;
    engine::Ref<CurrencyHolder> _moneyHolder;
    std::string _coinIconCode;

    void UpdateText();

private:
    void Created() override;
    void Enabled() override { UpdateText(); }
};

}  // namespace game
