#pragma once

#include "core/currency/CurrencyType.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace game {

class CurrencyObjectsHolder;

/// Carries the amount that was moved.
using CurrencyEvent = engine::Event<int>;

/// One balance of one currency. It stops at the limits of an int.
class CurrencyHolder : public engine::Component {
public:
    // Designer data
    CurrencyType _type = CurrencyType::Coin;
    int _moneyCount = 1;
    engine::Ref<game::CurrencyObjectsHolder> _currencyObjectsHolder;

    CurrencyEvent OnMoneyAdded;
    /// Raised for what is spent.
    CurrencyEvent OnMoneyGetted;
    engine::Event<> OnMoneyCountChanged;

    CurrencyType Type() const { return _type; }
    int CurrencyCount() const { return _moneyCount; }
    game::CurrencyObjectsHolder& CurrencyObjectsHolder() const { return *_currencyObjectsHolder; }
    /// What the pieces on their way to it will credit; none when nothing can fly to it.
    int AmountFlyingIn() const;
    void SetCurrencyObjectsHolder(engine::Ref<game::CurrencyObjectsHolder> holder) { _currencyObjectsHolder = holder; }
    void SetCurrencyType(CurrencyType type) { _type = type; }

    void AddMoney(int count);
    /// Spends. False, with nothing changed, when the balance is too small.
    bool GetMoney(int count);
    bool CanGetMoney(int count) const { return _moneyCount >= count; }
    /// Restores a balance: it applies only while the balance is 1 or less.
    void SetMoney(int count);
    void ForceSetMoney(int count);

    void AddCrystal() { AddMoney(1); }
    void RemoveCrystal() { GetMoney(1); }
};

}  // namespace game
