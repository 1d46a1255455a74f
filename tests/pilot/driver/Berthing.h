#pragma once

#include "tests/pilot/driver/Driver.h"

namespace game {
class PlayerTrigger;
}

namespace pilot {

/// Brings the ship into one zone and no other. A ship that is longer than the gap between two zones has to come in
/// from the open side, and a zone that appeared under the ship has to be left and entered again.
class Berthing {
public:
    Berthing(Driver& driver, game::PlayerTrigger& zone);

    /// False if `isCalledOff` came true first, or the zone closed.
    bool SailUnless(const std::function<bool()>& isCalledOff);

private:
    bool TouchesNeighbour(engine::Vec2 place, engine::Vec2 heading) const;
    bool IsBerthed() const;
    /// The nearest point from which a straight run into the zone keeps clear of its neighbours.
    std::optional<engine::Vec2> LineUpPoint() const;

    Driver& _driver;
    engine::Ref<game::PlayerTrigger> _zone;
    engine::Shape _area;
    std::vector<engine::Shape> _neighbours;
};

}  // namespace pilot
