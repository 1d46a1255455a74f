/*
 * Fills a chest at creation, turns its lid as the ship comes and goes, and retires it for good
 * when its last coin is taken. The save record's IsEnabled carries that across starts, and also
 * decides whether an object that depends on a group of chests stays active.
 */
#include "offers/rewards/ChestLogic.h"

#include "core/currency/CurrencyHolder.h"
#include "core/save/GameSaver.h"
#include "core/save/UniqueObjectID.h"
#include "core/zones/PlayerTrigger.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "presentation/tweens/RotationTweens.h"

namespace game {

using namespace engine;

int ChestLogic::MoneyCount() const {
    return _moneyHolder->CurrencyCount();
}

// Looks the record up by id once and keeps the pointer; a chest with no record gets one, which is
// saved at once.
ChestData& ChestLogic::Data() {
    auto& records = GameSaver::Save().ChestsObjectData;
    if (!_data) _data = records.Find(_id->Value());
    if (!_data) {
        _data = &records.emplace_back(ChestData{_id->Value()});
        GameSaver::SaveChanged();
    }
    return *_data;
}

void ChestLogic::Created() {
    const bool hasId = !_id->Value().empty();
    if (!hasId) Log::Error("Chest '{}' didn't have ID. Disable object", Object().Name());
    // The order matters: without an id, Data is not called, so no record is made under an empty
    // key.
    if (!hasId || !Data().IsEnabled) {
        Object().SetActive(false);
        return;
    }

    _moneyHolder->SetMoney(_coinsCount);
    _moneyHolder->OnMoneyGetted.Add(this, &ChestLogic::CheckMoneyCount);
    _playerTrigger->OnTriggerEnterEvent.Add(this, &ChestLogic::Open);
    _playerTrigger->OnTriggerExitEvent.Add(this, &ChestLogic::Close);
}

void ChestLogic::TurnLid(bool isOpened) {
    // An empty chest no longer moves its lid, and a repeated enter or exit does not restart the
    // turn.
    if (MoneyCount() <= 0 || _isOpened == isOpened) return;
    _isOpened = isOpened;
    _rotationTween->Execute(isOpened);
}

void ChestLogic::CheckMoneyCount(int) {
    if (MoneyCount() > 0) return;
    // Written before the event is raised, because EnableDisableFromChests reads this flag when it
    // hears of it.
    Data().IsEnabled = false;
    GameSaver::SaveChanged();
    _disableTween->DisableObject();
    OnHasNoMoney.Raise();
}

void EnableDisableFromChests::Disable() {
    // Works in both directions despite its name. With two chests, emptying one keeps the object
    // active and emptying the second turns it off; an empty list turns it off at the start.
    Object().SetActive(std::ranges::any_of(chests, [](const auto& chest) { return chest->Data().IsEnabled; }));
}

void EnableDisableFromChests::Started() {
    for (const auto& chest : chests) chest->OnHasNoMoney.Add(this, &EnableDisableFromChests::Disable);
    Disable();
}

}  // namespace game
