#pragma once

#include <map>

#include "core/cargo/ContainerTypes.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace game {

struct ProfitSaveData;

/// Adds up what the ship's sales earn over what their cargo cost, and announces the total when selling stops.
class ProfitController : public engine::Component {
public:
    static inline engine::RunLocal<engine::Event<int>> OnStopSelling;

    /// The saved purchase prices of a kind. The record is made and saved the first time it is asked for.
    static ProfitSaveData& PricesOf(ContainerTypes type);
    /// Adds a purchase price. No hold takes more containers than the largest has places, so a price beyond as many
    /// is of a container that has left some other way, and the oldest go.
    static void AddPrice(ProfitSaveData& record, int price);
    /// Drops the oldest prices beyond what the largest hold takes.
    static void DropPricesBeyondAHold(ProfitSaveData& record);

    void StartSelling(ContainerTypes type) { profits.try_emplace(type, &PricesOf(type)); }
    /// Sets the price against the oldest purchase of that kind. A kind that is not being sold uses up its purchase,
    /// but adds nothing to the total.
    void Sell(int price, ContainerTypes type);
    void StopSelling(ContainerTypes type);

private:
    int totalProfit = 0;
    /// The kinds being sold now.
    std::map<ContainerTypes, ProfitSaveData*> profits;
};

}  // namespace game
