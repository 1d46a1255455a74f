/*
 * Turns what the planner has chosen into errands: a purpose for the log, a subject to shun on
 * failure, and a closure that a Crew runs later. The closures copy the market, bill or stop they
 * are given, since these can belong to a survey that is gone once Planner::Next returns.
 * Conditions passed to the crew are asked again and again, so they read the live state of the
 * game. An errand that gets nowhere throws a Failure, which Play catches.
 */
#include "tests/pilot/player/Errands.h"

#include "core/cargo/ContainerPlaceholder.h"
#include "core/cargo/ContainersManager.h"
#include "core/ports/PortZone.h"
#include "core/transfer/PickableZone.h"
#include "core/zones/PlayerTrigger.h"
#include "engine/ui/Button.h"
#include "presentation/tweens/ScaleTweens.h"
#include "presentation/upgrades/UpgradeButton.h"
#include "presentation/upgrades/UpgradeSystemUI.h"
#include "ship/battle/BattleStateController.h"
#include "ship/health/HealthSystem.h"
#include "ship/units/EnemyUnit.h"
#include "ship/upgrades/UpgradeSystem.h"
#include "tests/pilot/driver/Sight.h"
#include "world/tutorial/TutorialLogic.h"

namespace pilot::errands {

using namespace engine;
using namespace game;

namespace {

/// For what is still in the air to land, and to have its effect.
constexpr double LANDING_SECONDS = 1;
constexpr double A_MOMENT = 2;
constexpr double LONGEST_TUTORIAL_STEP = 8;
constexpr double LONGEST_FIGHT = 40;
constexpr float GUN_BERTH = 200, ARROW_BERTH = 24;
/// The share of its health at which the ship gives up a fight.
constexpr float BADLY_HURT = 0.35f;
constexpr float LOOT_RANGE = 500;
constexpr int MOST_LOOT_RUNS = 6;

// At a maximum of 100, a health of 34 counts as badly hurt and 36 does not.
bool IsBadlyHurt() {
    return float(Ship().HealthSystem().CurrentHealth()) < BADLY_HURT * float(Ship().HealthSystem().MaxHealth());
}

// True for a battle at any controller, not only the chosen enemy's, so Fight may stop closing in
// because another ship has engaged.
bool IsInBattle() {
    return std::ranges::any_of(AllPlaced<BattleStateController>(),
                               [](const auto& battle) { return battle->InBattle(); });
}

// The range shrinks with each find: with full loot at 400, 450 and 120, the first sets it to 400,
// the second is passed over and the third wins. Null if none lies nearer than 500.
Ref<PickableZone> NearestLoot() {
    Ref<PickableZone> nearest;
    float range = LOOT_RANGE;
    // Searched anew on each call, because AllPlaced keeps its first list for the whole run and
    // would miss loot created later.
    for (const auto& loot : SceneObject::FindAll<PickableZone>()) {
        const float distance = glm::distance(PlaceOf(*loot), PlaceOf(Ship()));
        if (distance >= range || loot->_placeholder->IsEmpty()) continue;
        nearest = loot;
        range = distance;
    }
    return nearest;
}

void PickUpLoot(Crew& crew) {
    // The number of runs is bounded because a run may gain nothing: the result of SailTo is not
    // looked at, and the same loot can be chosen again.
    for (int run = 0; run < MOST_LOOT_RUNS && Ship().ContainerManager().HasEmptyPlaces() && !IsBadlyHurt(); ++run) {
        const Ref<PickableZone> loot = NearestLoot();
        if (!loot) return;
        // The loot may be gone before the ship arrives, so the reference is tested before its
        // placeholder is read.
        crew.SailTo(AreaOf(*loot), [&] { return !loot || loot->_placeholder->IsEmpty(); });
    }
}

}  // namespace

Errand Buy(const Market& supply, int count) {
    // The target is fixed when the errand is built: with 3 aboard and a count of 5 it is 8. A full
    // hold also ends the stop, or Call would wait for a trade that cannot come.
    const auto isDone = [type = supply.type, target = Aboard(supply.type) + count] {
        return Aboard(type) >= target || RoomFor(type) == 0;
    };
    return {fmt::format("buy {} {} at {} for {}", count, NameOf(supply.type), supply.name, supply.price), supply.zone,
            [=](Crew& crew) { crew.Call(supply, isDone); }};
}

Errand Sell(const Market& outlet) {
    // Ends as well when the outlet has no room left, even with cargo still aboard.
    const auto isDone = [outlet] {
        return Aboard(outlet.type) == 0 || !outlet.trade->ContainerManager().HasEmptyPlaces();
    };
    return {fmt::format("sell {} {} at {} for {}", Aboard(outlet.type), NameOf(outlet.type), outlet.name, outlet.price),
            outlet.zone, [=](Crew& crew) { crew.Call(outlet, isDone); }};
}

Errand Pay(const Bill& bill) {
    // The debt is asked for again at each check. For each thing still owed, the ship must have run
    // out of it: owing 100 coins with 60 in hand, it is done when the 60 are spent.
    const auto hasPaidAllItCan = [bill] {
        const Debt debt = bill.owed();
        const bool hasCargo = std::ranges::any_of(debt.cargo, [](const auto& line) { return Aboard(line.first) > 0; });
        return !hasCargo && (debt.coins == 0 || Coins() == 0) && (debt.crystals == 0 || Crystals() == 0);
    };
    return {fmt::format("pay at {}", bill.name), bill.zone, [=](Crew& crew) {
                crew.Call(bill, hasPaidAllItCan);
                crew.Linger(LANDING_SECONDS);
            }};
}

Errand BuyUpgrade(Upgrade upgrade) {
    return {"upgrade the ship", UpgradeSystemUI::Instance.Get(), [upgrade](Crew& crew) {
                // A tap reports nothing back, so the level from before is what shows whether the
                // sale went through.
                const int level = Ship().UpgradeSystem().GetLevel(upgrade);
                crew.Hands().Release();
                crew.Hands().ClearScreen();
                crew.Press(UpgradeSystemUI::Instance->UpgradeMenuButtonTween().Object());
                for (const auto& row : UpgradeSystemUI::Instance->UpgradeButtons()) {
                    if (row->UpgradeType() == upgrade) crew.Press(row->_button->Object());
                }
                crew.Hands().Wait(LANDING_SECONDS);
                crew.Hands().ClearScreen();
                if (Ship().UpgradeSystem().GetLevel(upgrade) == level) throw Failure("the upgrade was not sold");
            }};
}

Errand Collect(const Purse& purse) {
    // Unlike in Buy, the target is set when the errand starts: with 40 coins in hand and 25 in the
    // purse it is 65.
    return {fmt::format("collect {} coins at {}", purse.coins, purse.name), purse.zone,
            [purse](Crew& crew) { crew.Call(purse, [target = Coins() + purse.coins] { return Coins() >= target; }); }};
}

Errand Visit(const Stop& stop, Crew::Condition isDone) {
    return {fmt::format("visit {}", stop.name), stop.zone, [=](Crew& crew) {
                // An empty condition cannot be called, so one that is true at once takes its
                // place: the crew berths, and Call returns without waiting for a trade.
                crew.Call(
                    stop, isDone ? isDone : [] { return true; });
                crew.Linger(A_MOMENT);
            }};
}

Errand FollowArrow(Vec2 target) {
    // With the tutorial as subject, a failure makes the planner leave the whole tutorial alone for
    // a while and try other things.
    return {"follow the arrow", TutorialLogic::Instance.Get(), [target](Crew& crew) {
                const auto isStepOver = [step = TutorialLogic::Instance->CurrentPointIndex()] {
                    return TutorialLogic::Instance->CurrentPointIndex() != step;
                };
                crew.SailTo(Shape::Sphere(AtHeight(target), ARROW_BERTH), isStepOver);
                // If the step ended on the way, Await returns true at once. Otherwise the ship has
                // 8 seconds at the target for it to end.
                if (!crew.Await(isStepOver, LONGEST_TUTORIAL_STEP))
                    throw Failure("the tutorial wants something else first");
            }};
}

Errand Fight(EnemyUnit& pirate) {
    return {fmt::format("fight {}", pirate.Object().Name()), pirate, [enemy = Ref<EnemyUnit>(pirate)](Crew& crew) {
                const auto isOver = [&] { return enemy->HealthSystem().IsDead() || IsBadlyHurt(); };
                const double giveUpAt = Time::Now() + LONGEST_FIGHT;
                while (!isOver() && !crew.IsTimeUp()) {
                    if (Time::Now() > giveUpAt) throw Failure("the pirate cannot be sunk");
                    // SailTo heads for a fixed sphere, so each round takes the enemy's position
                    // afresh. A ship that has dropped out of battle closes in again.
                    if (!IsInBattle()) crew.SailTo(Shape::Sphere(enemy->Object().Position(), GUN_BERTH), IsInBattle);
                    crew.Hands().Release();
                    crew.Await(isOver, A_MOMENT);
                }
                // A ship that broke off the fight does not stay for the loot.
                if (IsBadlyHurt()) return;
                crew.Linger(A_MOMENT + LANDING_SECONDS);
                PickUpLoot(crew);
            }};
}

Errand Wait() {
    return {"wait", nullptr, [](Crew& crew) { crew.Linger(A_MOMENT); }};
}

}  // namespace pilot::errands
