#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace game {

class CurrencyHolder;
class EnableObjectByScaleTween;
class PlayerTrigger;
class PlayerUnit;
class RotationTween;
class UniqueObjectID;
struct ChestData;

/// A treasure chest that a pay-out zone empties into the ship. Only "empty" is saved, so one that was left half
/// full is full again at the next start.
class ChestLogic : public engine::Component {
public:
    // Designer data
    engine::Ref<UniqueObjectID> _id;
    /// Forward opens the lid.
    engine::Ref<RotationTween> _rotationTween;
    engine::Ref<EnableObjectByScaleTween> _disableTween;
    engine::Ref<CurrencyHolder> _moneyHolder;
    engine::Ref<PlayerTrigger> _playerTrigger;
    int _coinsCount = 0;

    engine::Event<> OnHasNoMoney;

    int MoneyCount() const;
    /// Its save record, which is made on first use.
    ChestData& Data();

    void Open(PlayerUnit&) { TurnLid(true); }
    void Close(PlayerUnit&) { TurnLid(false); }

private:
    void Created() override;
    void TurnLid(bool isOpened);
    void CheckMoneyCount(int getted);

    ChestData* _data = nullptr;
    bool _isOpened = false;
};

/// Keeps its object active for as long as any of its chests holds coins.
class EnableDisableFromChests : public engine::Component {
public:
    // Designer data
    std::vector<engine::Ref<ChestLogic>> chests;

    void Disable();

private:
    void Started() override;
};

}  // namespace game
