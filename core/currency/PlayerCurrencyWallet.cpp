/*
 * Sorts the designer's holders so that a CurrencyType is the index into both vectors, and merges
 * their change events into OnChange. The getters rely on that order; called before Created has
 * run, they log an error and still index.
 */
#include "core/currency/PlayerCurrencyWallet.h"

#include "core/currency/CurrencyObjectsHolder.h"

namespace game {

using namespace engine;

void PlayerCurrencyWallet::Created() {
    SortHolders();
    for (const auto& holder : _currencyHolders) {
        // Pushed for a missing holder too, so that both vectors keep the same indices.
        _objectHolders.emplace_back(holder ? holder->Object().Get<CurrencyObjectsHolder>() : nullptr);
        if (!holder) continue;

        holder->OnMoneyCountChanged.Add(this, [this] { OnChange.Raise(); });
        if (!_objectHolders.back())
            Log::Error("CurrencyHolder '{}' doesn't have CurrencyObjectsHolder", holder->Object().Name());
    }
    _isInitialization = true;
}

void PlayerCurrencyWallet::SortHolders() {
    std::vector<Ref<CurrencyHolder>> sorted(_currencyHolders.size());
    for (const auto& holder : _currencyHolders) {
        // With two holders, ShipPart (2) does not fit and is dropped with an error. Of two holders
        // of one type, the later takes the slot.
        if (std::size_t(holder->Type()) < sorted.size()) {
            sorted[std::size_t(holder->Type())] = holder;
        } else {
            Log::Error("Count CurrencyType less count CurrencyHolders");
        }
    }
    _currencyHolders = std::move(sorted);
}

CurrencyHolder& PlayerCurrencyWallet::GetCurrencyHolder(CurrencyType type) const {
    CheckInitialization();
    return *_currencyHolders.at(std::size_t(type));
}

CurrencyObjectsHolder& PlayerCurrencyWallet::GetCurrencyObjectHolder(CurrencyType type) const {
    CheckInitialization();
    return *_objectHolders.at(std::size_t(type));
}

void PlayerCurrencyWallet::CheckInitialization() const {
    if (!_isInitialization) Log::Error("PlayerCurrencyWallet not initialized");
}

}  // namespace game
