/*
 * Keeps an amount of money and updates it before raising events, so listeners read the new sum.
 * Setting the amount raises only OnMoneyCountChanged, so it does not show up as a gain or a
 * spending.
 */
#include "core/currency/CurrencyHolder.h"

#include "core/currency/ClampedToInt.h"
#include "core/currency/CurrencyObjectsHolder.h"

namespace game {

int CurrencyHolder::AmountFlyingIn() const {
    return _currencyObjectsHolder ? _currencyObjectsHolder->AmountFlyingIn() : 0;
}

void CurrencyHolder::AddMoney(int count) {
    _moneyCount = ClampedToInt(std::int64_t(_moneyCount) + count);
    OnMoneyAdded.Raise(count);
    OnMoneyCountChanged.Raise();
}

bool CurrencyHolder::GetMoney(int count) {
    if (!CanGetMoney(count)) return false;
    // Taking nothing succeeds without any event.
    if (count == 0) return true;

    _moneyCount = ClampedToInt(std::int64_t(_moneyCount) - count);
    OnMoneyGetted.Raise(count);
    OnMoneyCountChanged.Raise();
    return true;
}

void CurrencyHolder::SetMoney(int count) {
    // An amount above 1 is kept: a holder with 50 ignores SetMoney(10).
    if (_moneyCount <= 1) ForceSetMoney(count);
}

void CurrencyHolder::ForceSetMoney(int count) {
    _moneyCount = count;
    OnMoneyCountChanged.Raise();
}

}  // namespace game
