#pragma once

#include <set>

#include "core/cargo/ContainerTypes.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace game {

/// Adds up what the ship's sales earn over what their cargo cost, and announces the total when selling stops.
class ProfitController : public engine::Component {
public:
    static inline engine::RunLocal<engine::Event<int>> OnStopSelling;

    /// Notes in the save record what a container has cost. The caller saves.
    static void RecordPurchase(ContainerTypes type, int price);

    void StartSelling(ContainerTypes type);
    /// Sets the price against the oldest purchase of that kind. A kind that is not being sold earns no profit.
    void Sell(int price, ContainerTypes type);
    void StopSelling(ContainerTypes type);

private:
    int totalProfit = 0;
    /// The kinds being sold now.
    std::set<ContainerTypes> profits;
};

}  // namespace game
