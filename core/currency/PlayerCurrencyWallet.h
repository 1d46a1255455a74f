/*
 * Gives access to the player's balances by currency; each call picks the holder of its type and
 * passes the work on, so no amount is kept here.
 */
#pragma once

#include <vector>

#include "core/currency/CurrencyHolder.h"

namespace game {

/// The player's balances by currency, with one event for a change of any.
class PlayerCurrencyWallet : public engine::Component {
public:
    // Designer data
    /// One for each currency, in any order.
    std::vector<engine::Ref<CurrencyHolder>> _currencyHolders;

    // Does not say which currency changed, so a listener has to read the balances it needs.
    engine::Event<> OnChange;

    // Wait for this before using the calls below, which depend on the sorted holders.
    bool IsInitialization() const { return _isInitialization; }
    CurrencyHolder& GetCurrencyHolder(CurrencyType type) const;
    CurrencyObjectsHolder& GetCurrencyObjectHolder(CurrencyType type) const;

    int CurrencyCount(CurrencyType type) const { return GetCurrencyHolder(type).CurrencyCount(); }
    void AddMoney(CurrencyType type, int count) { GetCurrencyHolder(type).AddMoney(count); }
    bool GetMoney(CurrencyType type, int count) { return GetCurrencyHolder(type).GetMoney(count); }
    bool CanGetMoney(CurrencyType type, int count) const { return GetCurrencyHolder(type).CanGetMoney(count); }
    void SetMoney(CurrencyType type, int count) { GetCurrencyHolder(type).SetMoney(count); }
    void ForceSetMoney(CurrencyType type, int count) { GetCurrencyHolder(type).ForceSetMoney(count); }

private:
    void Created() override;
    void SortHolders();
    void CheckInitialization() const;

    // Runs parallel to the sorted _currencyHolders; an entry is null where the holder is missing
    // or has no CurrencyObjectsHolder.
    std::vector<engine::Ref<CurrencyObjectsHolder>> _objectHolders;
    bool _isInitialization = false;
};

}  // namespace game
