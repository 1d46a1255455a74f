#pragma once

#include <functional>

#include "core/currency/CurrencyType.h"
#include "engine/scene/Component.h"

namespace game {

/// Currency that the player has earned and is still being paid: a burst of coins on the screen, a reward that is
/// being shown, a chest that pays out. An orderly stop pays all of it at once, so the saved balances count it as paid.
class OwedCurrency {
public:
    /// `owed` tells how much of that one currency is still to come, and is asked for as long as `owner` lives.
    static void Add(engine::Component& owner, CurrencyType type, std::function<int()> owed);
    static int Total(CurrencyType type);
};

}  // namespace game
