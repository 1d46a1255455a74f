#include "core/currency/OwedCurrency.h"

#include <vector>

namespace game {

using namespace engine;

namespace {

struct Debt {
    Ref<Component> owner;
    std::function<int(CurrencyType)> owed;
};

RunLocal<std::vector<Debt>> debts;

}  // namespace

void OwedCurrency::Add(Component& owner, std::function<int(CurrencyType)> owed) {
    debts->push_back({owner, std::move(owed)});
}

int OwedCurrency::Total(CurrencyType type) {
    std::erase_if(*debts, [](const Debt& debt) { return !debt.owner; });
    int total = 0;
    for (const Debt& debt : *debts) total += debt.owed(type);
    return total;
}

}  // namespace game
