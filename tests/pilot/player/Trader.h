#pragma once

#include "tests/pilot/player/Errands.h"

namespace pilot {

/// Knows how to make the most coins a second of the markets in a survey, and where to get a given cargo.
class Trader {
public:
    explicit Trader(const Survey& survey);

    /// Coins a second on the best route, with the ship as it is. Time spent on anything else is priced at this.
    float Income() const { return _income; }
    /// What it costs to load for that route, and so should never be spent.
    int WorkingCapital() const { return _workingCapital; }

    /// The next step toward more coins.
    Errand Earn() const;
    /// The next step toward having that many more containers aboard; nothing when they cannot be had.
    std::optional<Errand> Fetch(game::ContainerTypes type, int count) const;
    /// Where that many cost least in coins and sailing, to be brought to `destination`. Nothing when there is no place
    /// to get them.
    const Market* CheapestSupply(game::ContainerTypes type, int count, engine::Vec2 destination) const;

private:
    struct Deal {
        const Market* supply = nullptr;
        const Market* outlet = nullptr;
        int count = 0;
        float profit = 0;
    };

    /// Its price, and for a converter also what the product will fetch.
    float WorthAt(const Market& outlet) const;
    /// What could be bought now, with where it could be sold.
    std::vector<Deal> Deals() const;
    const Market* BestOutletForCargo() const;
    const Purse* WorthwhilePurse() const;
    std::optional<Deal> BestDealFromEmpty() const;
    std::optional<Deal> BestDealOnWayTo(const Market& destination) const;
    std::optional<Errand> FeedConverter(const Market& supply, int productCount) const;

    const Survey& _survey;
    float _income = 0;
    int _workingCapital = 0;
};

}  // namespace pilot
