/*
 * Sums by currency what is still owed, asking each owner's function anew, so no amount is kept
 * here.
 */
#include "core/currency/OwedCurrency.h"

#include <vector>

namespace game {

using namespace engine;

namespace {

struct Debt {
    Ref<Component> owner;
    CurrencyType type;
    std::function<int()> owed;
};

RunLocal<std::vector<Debt>> debts;

}  // namespace

void OwedCurrency::Add(Component& owner, CurrencyType type, std::function<int()> owed) {
    debts->push_back({owner, type, std::move(owed)});
}

int OwedCurrency::Total(CurrencyType type) {
    // Entries of dead owners go first, so that the loop below does not call their functions.
    std::erase_if(*debts, [](const Debt& debt) { return !debt.owner; });
    int total = 0;
    for (const Debt& debt : *debts) {
        if (debt.type == type) total += debt.owed();
    }
    return total;
}

}  // namespace game
