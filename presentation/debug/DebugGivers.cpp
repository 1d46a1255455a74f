/*
 * Debug actions that change the player's balances and cargo directly. The money action looks the
 * ship up at each call, while the cargo actions use the two holds that Started stores, so they
 * must not run before it. Both adders read a typed number and do nothing when the field yields
 * none.
 */
#include "presentation/debug/DebugGivers.h"

#include <ranges>

#include "core/cargo/ContainersBuffer.h"
#include "core/cargo/SpecialCargoManager.h"
#include "core/currency/PlayerCurrencyWallet.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

namespace {

void Stow(ContainersManager& hold, ContainerTypes type, int count) {
    // Ends at whichever comes first, the count or the free places: 5 asked for with 3 places free
    // puts in 3. A zero or negative count adds nothing.
    for (; count > 0 && hold.HasEmptyPlaces(); --count) {
        ContainerPlaceholder* slot = hold.GetEmptyPlace();
        if (!slot) return;
        slot->PlaceObject(ContainersBuffer::GetContainer(type));
    }
}

}  // namespace

void DebugMoneyAdder::AddCurrency(CurrencyType type) {
    const std::optional<int> amount = _inputField->WholeNumber();
    if (amount && PlayerUnit::Instance) PlayerUnit::Instance->PlayerCurrencyWallet().AddMoney(type, *amount);
}

void DebugResourceGiver::AddResources() {
    const auto type = ContainerTypes(_resDropdown->Value());
    const std::optional<int> count = _resCountField->WholeNumber();
    if (type == ContainerTypes::None || !count) return;
    if (type != ContainerTypes::Special) return Stow(*_playerContainerManager, type, *count);
    // One special container a call, whatever number was typed, though a number must be there to
    // get this far.
    if (_playerSpecialManager && !_playerSpecialManager->IsLocked()) Stow(*_playerSpecialManager, type, 1);
}

void DebugResourceGiver::ClearPlayerShip() {
    // From the top down, so that no container settles into a slot that has been passed.
    for (const auto& slot : _playerContainerManager->Placeholders() | std::views::reverse) {
        // A slot that is itself switched off is passed over and keeps what it holds.
        if (slot->Object().IsActiveSelf() && slot->HasContainer()) slot->GetObject()->Object().Destroy();
    }
}

void DebugResourceGiver::Started() {
    _playerContainerManager = PlayerUnit::Instance->ContainerManager();
    _playerSpecialManager = PlayerUnit::Instance->SpecialCargoManager();
    _resDropdown->SetOptions({CONTAINER_TYPE_NAMES.begin(), CONTAINER_TYPE_NAMES.end()});
}

}  // namespace game
