#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/cargo/ContainerTypes.h"
#include "tests/pilot/driver/Chart.h"

namespace game {
class ContainersManager;
class IdleConverter;
class PlayerTrigger;
class PortZone;
}  // namespace game

namespace pilot {

/// A zone that the ship can reach.
struct Stop {
    engine::Ref<game::PlayerTrigger> zone;
    engine::Vec2 place{0};
    std::string name;
};

/// Where one kind of cargo is bought or sold.
struct Market : Stop {
    engine::Ref<game::PortZone> trade;
    game::ContainerTypes type{};
    int price = 0;
    /// How many containers it has now, or how many it will take.
    int quantity = 0;
    /// How many it holds when full.
    int capacity = 0;
    /// The converter that it feeds, or whose products it sells.
    engine::Ref<game::IdleConverter> converter;
};

/// What is still to be paid for something.
struct Debt {
    int coins = 0;
    int crystals = 0;
    std::map<game::ContainerTypes, int> cargo;

    bool operator==(const Debt&) const = default;
};

/// A lasting purchase that is paid for in a zone.
struct Bill : Stop {
    enum class Kind { Cloud, Building, Level };

    Kind kind = Kind::Cloud;
    std::function<Debt()> owed;
};

/// Coins that wait to be picked up: a chest or a money farm.
struct Purse : Stop {
    int coins = 0;
};

/// The hold that takes this kind of cargo, and how many more containers fit into it.
game::ContainersManager& HoldFor(game::ContainerTypes type);
int RoomFor(game::ContainerTypes type);
int Aboard(game::ContainerTypes type);

/// What the open sea has to offer at one moment.
class Survey {
public:
    using Shunned = std::function<bool(const engine::Component&)>;

    /// Zones that are shunned are left out.
    Survey(Chart& chart, Shunned isShunned);

    std::vector<Market> supplies;
    std::vector<Market> outlets;
    std::vector<Bill> bills;
    std::vector<Purse> purses;

    /// Nothing when the zone is closed, shunned or out of reach.
    std::optional<Stop> StopAt(engine::Ref<game::PlayerTrigger> zone, std::string name) const;
    bool IsShunned(const engine::Component& subject) const { return _isShunned(subject); }
    /// Sailing time at full speed; infinite when there is no way.
    float Seconds(engine::Vec2 from, engine::Vec2 to) const;
    float SecondsTo(const Stop& stop) const { return Seconds(_shipPlace, stop.place); }

private:
    void ListMarkets();
    void ListBills();
    void ListPurses();
    std::optional<Market> MarketAt(game::PortZone& zone) const;
    void AddBill(engine::Ref<game::PlayerTrigger> zone, std::string name, Bill::Kind kind, std::function<Debt()> owed);

    Chart& _chart;
    Shunned _isShunned;
    engine::Vec2 _shipPlace;
};

}  // namespace pilot
