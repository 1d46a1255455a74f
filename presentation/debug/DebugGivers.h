#pragma once

#include "core/cargo/ContainerTypes.h"
#include "core/currency/CurrencyType.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

namespace game {

class ContainersManager;
class SpecialCargoManager;

/// Adds the typed amount, which may be negative, to one of the player's balances.
class DebugMoneyAdder : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::ui::InputField> _inputField;

    void AddMoney() { AddCurrency(CurrencyType::Coin); }
    void AddCrystals() { AddCurrency(CurrencyType::Crystal); }
    void AddCurrency(CurrencyType type);
};

/// Fills and empties the player's hold.
class DebugResourceGiver : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::ui::Dropdown> _resDropdown;
    engine::Ref<engine::ui::InputField> _resCountField;

    void AddResources();
    void ClearPlayerShip();

private:
    void Started() override;

    engine::Ref<ContainersManager> _playerContainerManager;
    engine::Ref<SpecialCargoManager> _playerSpecialManager;
};

}  // namespace game
