/*
 * Debits a balance when money takes off and credits it when a piece lands; in between, the amount
 * is held only as the Cost of the flying piece.
 */
#include "core/currency/CurrencyObjectsHolder.h"

#include "core/currency/CurrencyObject.h"
#include "core/transfer/ObjectsMover.h"

namespace game {

using namespace engine;

bool CurrencyObjectsHolder::GetCoin(int moneyCount) {
    if (!_coinsHolder->GetMoney(moneyCount)) return false;
    AnnounceTakeOff();
    return true;
}

int CurrencyObjectsHolder::AmountFlyingIn() const {
    int amount = 0;
    for (IMoveableObject* object : ObjectsMover::ObjectsFlyingTo(*this)) {
        // Anything else flying here fails the cast and adds nothing to the sum.
        if (const auto* money = dynamic_cast<const CurrencyObject*>(object)) amount += money->Cost;
    }
    return amount;
}

IMoveableObject* CurrencyObjectsHolder::GetObject() {
    AnnounceTakeOff();
    return nullptr;
}

bool CurrencyObjectsHolder::PlaceObject(Ref<IMoveableObject> moveableObject) {
    const auto* money = dynamic_cast<CurrencyObject*>(moveableObject.Get());
    // Refuses what is not money before the balance or the events are touched.
    if (!money) return false;

    _coinsHolder->AddMoney(money->Cost);
    OnMoneyAdded.Raise();
    OnMoneyCountChanged.Raise();
    return true;
}

void CurrencyObjectsHolder::AnnounceTakeOff() {
    OnMoneyGetted.Raise();
    OnMoneyCountChanged.Raise();
}

}  // namespace game
