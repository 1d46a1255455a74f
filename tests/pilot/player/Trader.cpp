/*
 * Decides the ship's next errand from one survey by giving time a price. The constructor finds the
 * income of the best trade route, and later choices subtract seconds at that rate from the coins
 * they bring, or turn coins into seconds with it. Earn picks between purses, deals and sales;
 * Fetch looks for a given cargo and may go back through converters to their inputs. Deals and
 * markets are pointers into the survey's lists, so the survey must outlive the Trader and its
 * lists must stay unchanged.
 */
#include "tests/pilot/player/Trader.h"

#include "core/cargo/ContainersManager.h"
#include "tests/pilot/driver/Best.h"
#include "tests/pilot/driver/Sight.h"
#include "world/production/IdleConverter.h"

namespace pilot {

using namespace engine;
using namespace game;

namespace {

// The floor keeps _income above zero, as Fetch and CheapestSupply divide by it even when no route
// pays.
constexpr float LEAST_INCOME = 0.1f;
/// A converter's product is worth less than its price, as it has yet to be made, fetched and sold.
constexpr float PRODUCT_DISCOUNT = 0.6f;
/// A purse is worth a detour on which it pays this share of the usual income.
constexpr float PURSE_APPEAL = 0.7f;

/// Turning in, stopping, and moving that many containers.
float SecondsAtQuay(int count) {
    return 2 + 0.05f * float(count);
}

int Affordable(const Market& supply) {
    const int count = std::min(supply.quantity, RoomFor(supply.type));
    return supply.price > 0 ? std::min(count, Coins() / supply.price) : count;
}

}  // namespace

Trader::Trader(const Survey& survey) : _survey(survey), _income(LEAST_INCOME) {
    for (const Market& supply : survey.supplies) {
        if (supply.type == ContainerTypes::Special) continue;
        // A converter offers what is ready now, while another supply counts as full and the hold
        // as empty, so the figure is the route's usual income and not that of the next trip.
        const int count =
            std::min(supply.converter ? supply.quantity : supply.capacity, HoldFor(supply.type).PlacesCount());
        for (const Market& outlet : survey.outlets) {
            if (outlet.type != supply.type) continue;
            const float roundTrip = 2 * (survey.Seconds(supply.place, outlet.place) + SecondsAtQuay(count));
            // Ten containers with a margin of 5 and a way of 17.5 seconds: each half takes 17.5 +
            // 2.5, the round trip 40, and the income is 1.25 a second.
            const float income = float(count * (outlet.price - supply.price)) / roundTrip;
            if (income <= _income) continue;
            _income = income;
            _workingCapital = count * supply.price;
        }
    }
}

Errand Trader::Earn() const {
    if (const Purse* purse = WorthwhilePurse()) return errands::Collect(*purse);
    const Market* destination = BestOutletForCargo();
    if (const auto deal = destination ? BestDealOnWayTo(*destination) : BestDealFromEmpty())
        return errands::Buy(*deal->supply, deal->count);
    if (destination) return errands::Sell(*destination);
    // With no trade to be had, any coins are worth the way.
    const Purse* purse =
        Best(_survey.purses, [&](const Purse& each) { return float(each.coins) / (1 + _survey.SecondsTo(each)); });
    return purse ? errands::Collect(*purse) : errands::Wait();
}

std::optional<Errand> Trader::Fetch(ContainerTypes type, int count) const {
    count = std::min(count, RoomFor(type));
    const auto loadAt = [&](const Market& supply) {
        return supply.type == type ? std::min(count, Affordable(supply)) : 0;
    };
    const Market* quickest = Best(_survey.supplies, [&](const Market& supply) -> Score {
        const int load = loadAt(supply);
        if (load == 0) return std::nullopt;
        // The price counts as the time it takes to earn: 10 containers at 6 coins with an income
        // of 2 add 30 seconds to the trip.
        return float(load) / (_survey.SecondsTo(supply) + SecondsAtQuay(load) + float(load * supply.price) / _income);
    });
    // A trickle from a converter that has run dry is not worth the trip.
    const Market* source = quickest ? quickest : CheapestSupply(type, count, PlaceOf(Ship()));
    // Less than half of what is wanted, or of what the supply holds when full, is a trickle: with
    // 10 wanted and a capacity of 8, a load of 3 is one and 4 is not.
    const bool isTrickle = !quickest || 2 * loadAt(*quickest) < std::min(count, quickest->capacity);
    if (source && source->converter && isTrickle) {
        if (const auto feeding = FeedConverter(*source, count)) return feeding;
    }
    return quickest ? std::optional(errands::Buy(*quickest, loadAt(*quickest))) : std::nullopt;
}

std::optional<Errand> Trader::FeedConverter(const Market& supply, int productCount) const {
    const auto input = std::ranges::find(_survey.outlets, supply.converter, &Market::converter);
    if (input == _survey.outlets.end() || input->quantity == 0) return std::nullopt;
    const int waiting = input->capacity - input->quantity;
    // What lies in the input already counts. For 5 products with 2 ready, at 3 inputs each and 6
    // waiting, (5 - 2) * 3 - 6 = 3 are missing.
    const int missing = (productCount - supply.quantity) * supply.converter->CurrentCost() - waiting;
    if (missing <= 0) return std::nullopt;
    // Input aboard is delivered before more is fetched. Fetch can come back here when that input
    // is itself made by a converter.
    return Aboard(input->type) > 0 ? errands::Sell(*input) : Fetch(input->type, std::min(missing, input->quantity));
}

const Market* Trader::CheapestSupply(ContainerTypes type, int count, Vec2 destination) const {
    return Best(_survey.supplies, [&](const Market& supply) -> Score {
        if (supply.type != type) return std::nullopt;
        // Stock and money play no part, so an empty converter can be the answer, which Fetch needs
        // to find the one to feed.
        return -float(count * supply.price) / _income - 2 * _survey.Seconds(supply.place, destination);
    });
}

float Trader::WorthAt(const Market& outlet) const {
    const auto product = std::ranges::find(_survey.supplies, outlet.converter, &Market::converter);
    // The converter must be tested, since a null one would match the first supply that has none.
    if (!outlet.converter || product == _survey.supplies.end()) return float(outlet.price);
    int margin = 0;
    for (const Market& buyer : _survey.outlets) {
        if (buyer.type == product->type) margin = std::max(margin, buyer.price - product->price);
    }
    // An input at 4 coins, a product margin of 20 and 2 inputs a product give 4 + 0.6 * 20 / 2 =
    // 10.
    return float(outlet.price) + PRODUCT_DISCOUNT * float(margin) / float(outlet.converter->CurrentCost());
}

std::vector<Trader::Deal> Trader::Deals() const {
    std::vector<Deal> deals;
    for (const Market& supply : _survey.supplies) {
        for (const Market& outlet : _survey.outlets) {
            if (outlet.type != supply.type) continue;
            // Cargo of that type aboard already claims room: an outlet that takes 10 leaves 4 for
            // new goods when 6 are aboard.
            const int count = std::min(Affordable(supply), outlet.quantity - Aboard(supply.type));
            const float margin = WorthAt(outlet) - float(supply.price);
            if (count > 0 && margin > 0) deals.push_back({&supply, &outlet, count, margin * float(count)});
        }
    }
    return deals;
}

const Market* Trader::BestOutletForCargo() const {
    const auto takings = [&](const Market& outlet) {
        return float(std::min(Aboard(outlet.type), outlet.quantity)) * WorthAt(outlet);
    };
    const auto gain = [&](const Market& outlet) { return takings(outlet) - _income * _survey.SecondsTo(outlet); };
    // Each kind has its best outlet; of those, the nearest comes first.
    return Best(_survey.outlets, [&](const Market& outlet) -> Score {
        const Market* bestOfKind = Best(_survey.outlets, [&](const Market& rival) {
            return ScoreIf(rival.type == outlet.type && rival.quantity > 0 && Aboard(rival.type) > 0, gain(rival));
        });
        return ScoreIf(&outlet == bestOfKind, -_survey.SecondsTo(outlet));
    });
}

const Purse* Trader::WorthwhilePurse() const {
    return Best(_survey.purses, [&](const Purse& purse) {
        // At an income of 2, a purse 8 seconds away costs 10 with the stop and so needs more than
        // 0.7 * 2 * 10 = 14 coins.
        const float seconds = _survey.SecondsTo(purse) + SecondsAtQuay(0);
        return ScoreIf(float(purse.coins) > PURSE_APPEAL * _income * seconds, float(purse.coins) / seconds);
    });
}

std::optional<Trader::Deal> Trader::BestDealFromEmpty() const {
    const std::vector<Deal> deals = Deals();
    const Deal* best = Best(deals, [&](const Deal& deal) {
        return deal.profit / (_survey.SecondsTo(*deal.supply) +
                              _survey.Seconds(deal.supply->place, deal.outlet->place) + 2 * SecondsAtQuay(deal.count));
    });
    return best ? std::optional(*best) : std::nullopt;
}

std::optional<Trader::Deal> Trader::BestDealOnWayTo(const Market& destination) const {
    const std::vector<Deal> deals = Deals();
    const Deal* best = Best(deals, [&](const Deal& deal) {
        // Ship to supply 10, supply to destination 15 and 20 straight there make a detour of 5.
        const float detour = _survey.SecondsTo(*deal.supply) + _survey.Seconds(deal.supply->place, destination.place) -
                             _survey.SecondsTo(destination);
        const float onward = _survey.Seconds(destination.place, deal.outlet->place);
        const float gain = deal.profit - _income * (detour + onward + 2 * SecondsAtQuay(deal.count));
        return ScoreIf(gain > 0, gain);
    });
    return best ? std::optional(*best) : std::nullopt;
}

}  // namespace pilot
