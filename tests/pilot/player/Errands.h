#pragma once

#include "ship/upgrades/Upgrade.h"
#include "tests/pilot/player/Crew.h"

namespace game {
class EnemyUnit;
}

namespace pilot {

/// One thing that the player sets out to do.
struct Errand {
    std::string purpose;
    /// What to keep away from for a while if the errand fails.
    engine::Ref<engine::Component> subject;
    std::function<void(Crew&)> carryOut;
};

namespace errands {

Errand Buy(const Market& supply, int count);
Errand Sell(const Market& outlet);
/// Pays as much of it as the ship has.
Errand Pay(const Bill& bill);
Errand BuyUpgrade(game::Upgrade upgrade);
Errand Collect(const Purse& purse);
/// Stops there until `isDone`; without that, for a moment.
Errand Visit(const Stop& stop, Crew::Condition isDone = {});
/// Sails to where the tutorial's arrow points, and waits for the step to end.
Errand FollowArrow(engine::Vec2 target);
/// Closes in until the guns open fire, stays until one ship is beaten, and picks up the loot.
Errand Fight(game::EnemyUnit& enemy);
Errand Wait();

}  // namespace errands
}  // namespace pilot
