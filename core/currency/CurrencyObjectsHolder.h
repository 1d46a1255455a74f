#pragma once

#include "core/currency/CurrencyHolder.h"
#include "core/transfer/Moveable.h"

namespace game {

/// Where money takes off from a balance, and where it lands to be credited to it.
class CurrencyObjectsHolder : public engine::Component, public IMoveableObjectHolder {
public:
    // Designer data
    engine::Ref<CurrencyHolder> _coinsHolder;

    engine::Event<> OnMoneyGetted;
    engine::Event<> OnMoneyAdded;
    engine::Event<> OnMoneyCountChanged;

    CurrencyHolder& MoneyHolder() const { return *_coinsHolder; }
    void SetCurrencyHolder(engine::Ref<CurrencyHolder> holder) { _coinsHolder = holder; }
    /// Debits a piece that is about to take off. False when the balance is too small.
    bool GetCoin(int moneyCount);
    /// What the pieces on their way here will credit.
    int AmountFlyingIn() const;

    /// Always null: money is flown as an object from the pool.
    IMoveableObject* GetObject() override;
    bool PlaceObject(engine::Ref<IMoveableObject> moveableObject) override;
    bool CanPlaceObject() const override { return true; }
    void FreezeHolder() override {}
    engine::SceneObject& GetTransform() override { return Object(); }

private:
    void AnnounceTakeOff();
};

}  // namespace game
