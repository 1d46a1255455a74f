/*
 * Chooses one errand at a time from a fresh survey of the world. The tutorial, artifacts and new
 * sights are tried in that order; after them the possible purchases are rated in seconds of effort
 * and the easiest is worked toward, or coins are earned if none can be rated. Between calls the
 * planner remembers what it shuns and until when, which sights it has seen, and which zone it is
 * hauling cargo to. Goals point at bills inside the survey, so they must not outlive the call.
 */
#include "tests/pilot/player/Planner.h"

#include "core/cargo/ContainersManager.h"
#include "core/save/GameSaver.h"
#include "core/zones/PlayerTrigger.h"
#include "offers/rewards/GiftBoxLogic.h"
#include "presentation/tweens/ScaleTweens.h"
#include "presentation/upgrades/UpgradeSystemUI.h"
#include "ship/enemies/EnemySpawner.h"
#include "ship/health/HealthSystem.h"
#include "ship/units/EnemyUnit.h"
#include "ship/upgrades/UpgradeSystem.h"
#include "tests/pilot/driver/Best.h"
#include "tests/pilot/driver/Sight.h"
#include "world/arrow/PlayerArrowHandler.h"
#include "world/artifacts/ArtifactHolders.h"
#include "world/artifacts/ArtifactsManager.h"
#include "world/portals/Whale.h"
#include "world/tutorial/TutorialLogic.h"

namespace pilot {

using namespace engine;
using namespace game;

namespace {

constexpr double SHUN_SECONDS = 30;
/// How far out of their way a player goes to see something new.
constexpr float CURIOSITY_SECONDS = 8;
/// A player wants new sea and a better ship more than another level of some port.
constexpr float LEVEL_RELUCTANCE = 1.5f;
/// And a building that brings new trade more than either.
constexpr float BUILDING_EAGERNESS = 0.6f;
/// A haul that has begun is dropped only for something far easier.
constexpr float COMMITMENT = 0.25f;

bool IsInTutorial() {
    return TutorialLogic::Instance && !GameSaver::Save().TutorialData.TutorialCompleted;
}

/// Asking the artifact itself would write the save.
std::string_view StateOf(const BaseArtifactHolder& holder) {
    const ArtifactSaveData* record = GameSaver::Save().ArtifactsData.Find(holder.ArtifactId());
    // An artifact without a record reads as "None", the state from which RunArtifacts starts a
    // pick-up.
    return record ? std::string_view(record->State) : "None";
}

/// A port's gift appears only once the port is built.
bool IsOnShow(const GiftBoxLogic& gift) {
    return gift.scaleTween->Object().LocalScale().x > 0;
}

// The old state is kept as a copy, since StateOf gives only a view of the record's text, and a
// change of that text is what the visit waits for.
Errand MoveArtifact(const Stop& stop, Ref<BaseArtifactHolder> holder) {
    return errands::Visit(stop, [holder, state = std::string(StateOf(*holder))] { return StateOf(*holder) != state; });
}

}  // namespace

Errand Planner::Next() {
    if (IsSunk()) return errands::Wait();
    const Survey survey(_chart, [this](const Component& subject) { return IsShunned(subject); });
    if (auto errand = FollowTutorial()) return *errand;
    if (auto errand = RunArtifacts(survey)) return *errand;
    if (auto errand = LookAround(survey)) return *errand;

    const Trader trader(survey);
    const std::vector<Goal> goals = Goals(survey);
    // Effort is negated so that the least of it scores highest. A goal without an effort gets no
    // score, and with no scored goal the ship earns.
    const Goal* easiest = Best(goals, [&](const Goal& goal) {
        const auto effort = EffortOf(goal, survey, trader);
        return effort ? Score(-*effort) : std::nullopt;
    });
    return easiest ? WorkToward(*easiest, trader) : trader.Earn();
}

// Shunning again starts the time anew: from second 100 it lasts until 130, and a second call at
// 120 moves that to 150. Entries that have run out stay in the map and no longer count.
void Planner::Shun(const Component& subject) {
    _shunnedUntil[&subject] = Time::Now() + SHUN_SECONDS;
}

bool Planner::IsShunned(const Component& subject) const {
    const auto until = _shunnedUntil.find(&subject);
    return until != _shunnedUntil.end() && Time::Now() < until->second;
}

std::optional<Errand> Planner::FollowTutorial() const {
    // With the tutorial shunned or no arrow shown, nothing is returned and the later choices get
    // their turn.
    if (!IsInTutorial() || IsShunned(*TutorialLogic::Instance)) return std::nullopt;
    const Ref<SceneObject> target = Ship().PlayerArrowHandler().Target();
    return target ? std::optional(errands::FollowArrow(Flat(target->Position()))) : std::nullopt;
}

// An artifact in state "Ship" is taken to its owner, and one in state "None" is fetched from its
// site; other states need nothing. The owner's stop is looked up first, so nothing is fetched that
// could not be delivered now.
std::optional<Errand> Planner::RunArtifacts(const Survey& survey) const {
    for (const auto& giver : AllPresent<GiveArtifactHolder>()) {
        const auto delivery = survey.StopAt(giver->trigger, "the owner of " + giver->ArtifactId());
        if (!delivery) continue;
        if (StateOf(*giver) == "Ship") return MoveArtifact(*delivery, giver);
        if (StateOf(*giver) != "None" || !Ship().ArtifactsManager().CanPlaceObject()) continue;
        for (const auto& site : AllPresent<GetArtifactHolder>()) {
            if (site->ArtifactId() != giver->ArtifactId()) continue;
            if (const auto pickUp = survey.StopAt(site->trigger, site->ArtifactId()))
                return MoveArtifact(*pickUp, site);
        }
    }
    return std::nullopt;
}

std::optional<Errand> Planner::LookAround(const Survey& survey) {
    if (IsInTutorial()) return std::nullopt;
    // Inserting comes last, so a sight is marked only when it is new and less than 8 seconds away.
    // Callers must test this after their other conditions, or a sight would be used up without a
    // visit.
    const auto isNewAndNear = [&](const Component& sight) {
        return !_seen.contains(&sight) && survey.Seconds(PlaceOf(Ship()), PlaceOf(sight)) < CURIOSITY_SECONDS &&
               _seen.insert(&sight).second;
    };
    for (const auto& whale : AllPresent<Whale>()) {
        const auto stop = survey.StopAt(whale->_playerTrigger, "a whale");
        if (stop && isNewAndNear(*whale)) return errands::Visit(*stop);
    }
    for (const auto& gift : AllPresent<GiftBoxLogic>()) {
        const auto stop = survey.StopAt(gift->trigger, "a gift box");
        if (stop && IsOnShow(*gift) && isNewAndNear(*gift)) return errands::Visit(*stop);
    }
    for (const Market& supply : survey.supplies) {
        const bool isOnOffer =
            supply.type == ContainerTypes::Special && supply.quantity > 0 && RoomFor(supply.type) > 0;
        // Buying on a whim must leave more than half the coins: at a price of 100, 201 coins are
        // enough and 200 are not.
        if (isOnOffer && Coins() > 2 * supply.price && isNewAndNear(*supply.zone)) return errands::Buy(supply, 1);
    }
    // A damaged ship still visits and buys, but seeks no fight.
    if (Ship().HealthSystem().CurrentHealth() < Ship().HealthSystem().MaxHealth()) return std::nullopt;
    for (const auto& zone : AllPresent<EnemySpawner>()) {
        for (const auto& enemy : zone->Enemies()) {
            // The zone is marked as seen, not the enemy, so a zone is sought out for one fight
            // however many ships it holds.
            if (enemy->Object().IsActive() && !enemy->HealthSystem().IsDead() && isNewAndNear(*zone))
                return errands::Fight(*enemy);
        }
    }
    return std::nullopt;
}

std::vector<Planner::Goal> Planner::Goals(const Survey& survey) const {
    std::vector<Goal> goals;
    const UpgradeSystemUI& screen = *UpgradeSystemUI::Instance;
    // The button is taken away in battle, in the dark water and early in the tutorial.
    if (screen.UpgradeMenuButtonTween().Object().IsActive() && !IsShunned(screen)) {
        for (const Upgrade upgrade : {Upgrade::Length, Upgrade::Height, Upgrade::Speed}) {
            const UpgradeSystem& levels = Ship().UpgradeSystem();
            if (levels.CanBeUpgraded(upgrade)) goals.push_back({.upgrade = upgrade, .debt = {levels.GetCost(upgrade)}});
        }
    }
    // In the tutorial, an upgrade on offer and no arrow is taken as the call to buy one. Bills are
    // then left out, and the first upgrade that can be had wins, in the order Length, Height,
    // Speed.
    const bool isToldToUpgrade = IsInTutorial() && !goals.empty() && !Ship().PlayerArrowHandler().Target();
    if (isToldToUpgrade) return {goals.front()};
    for (const Bill& bill : survey.bills) goals.push_back({.bill = &bill, .debt = bill.owed()});
    return goals;
}

// Example: 300 coins at an income of 10 a second take 30 s, and a bill 15 s away adds 30. With 8
// crates missing, loads of 5 mean 2 trips; at 20 s each way they add 80, and a price of 5 adds 4.
// The sum of 144 becomes 216 for a level and 86.4 for a building.
std::optional<float> Planner::EffortOf(const Goal& goal, const Survey& survey, const Trader& trader) const {
    // Crystals are not converted into time as coins are, so a lack of them rules the goal out.
    if (goal.debt.crystals > Crystals()) return std::nullopt;
    float seconds = float(goal.debt.coins) / trader.Income();
    if (!goal.bill) return seconds;

    seconds += 2 * survey.SecondsTo(*goal.bill);
    for (const auto& [type, count] : goal.debt.cargo) {
        const int missing = count - Aboard(type);
        if (missing <= 0) continue;
        const Market* supply = trader.CheapestSupply(type, missing, goal.bill->place);
        // What the hold carries now counts as room: with 2 places free, 6 taken and a capacity of
        // 5, the load is 5. A load of zero must return before the division below.
        const int load = supply ? std::min(supply->capacity, RoomFor(type) + HoldFor(type).ContainersTotalCount()) : 0;
        if (load == 0) return std::nullopt;
        const float trips = std::ceil(float(missing) / float(load));
        seconds += trips * 2 * survey.Seconds(supply->place, goal.bill->place) +
                   float(missing * supply->price) / trader.Income();
    }
    if (goal.bill->kind == Bill::Kind::Level) seconds *= LEVEL_RELUCTANCE;
    if (goal.bill->kind == Bill::Kind::Building) seconds *= BUILDING_EAGERNESS;
    // Goals are rated again for every errand, so without this discount a slightly easier one could
    // turn the ship away from a haul half done.
    return goal.bill->zone == _haulingTo ? seconds * COMMITMENT : seconds;
}

Errand Planner::WorkToward(const Goal& goal, const Trader& trader) {
    const bool isHauling = goal.bill && goal.bill->zone == _haulingTo;
    // Cleared once isHauling has been read, and set again only past the budget check. Leaving to
    // earn coins or to buy an upgrade therefore ends the commitment.
    _haulingTo = nullptr;
    // A pay zone takes every coin it can get, so the ship keeps away until it can pay them all and still trade.
    int budget = goal.debt.coins;
    bool hasLoad = false;
    for (const auto& [type, count] : goal.debt.cargo) {
        // At most one full hold a trip: 12 owed with 3 aboard and 8 places gives 8. More aboard
        // than owed gives 0.
        const int toBuy = std::clamp(count - Aboard(type), 0, HoldFor(type).PlacesCount());
        // Relies on EffortOf having rated the goal, which turns down missing cargo that has no
        // supply.
        if (toBuy > 0 && !isHauling) budget += toBuy * trader.CheapestSupply(type, toBuy, goal.bill->place)->price;
        hasLoad |= Aboard(type) > 0;
    }
    // For 200 coins, 4 crates at 10 and a working capital of 50, the budget is 290. Once the haul
    // is under way with cargo aboard, it is the 200 alone.
    if (budget > 0 && !(isHauling && hasLoad) && !IsInTutorial()) budget += trader.WorkingCapital();
    if (Coins() < budget) return trader.Earn();
    if (!goal.bill) return errands::BuyUpgrade(goal.upgrade);

    if (!goal.debt.cargo.empty()) _haulingTo = goal.bill->zone;
    for (const auto& [type, count] : goal.debt.cargo) {
        // Going back for more of a kind is left for the next trip.
        if (Aboard(type) > 0 || RoomFor(type) == 0) continue;
        if (auto errand = trader.Fetch(type, count)) return *errand;
    }
    // With cargo owed but none aboard at the start and nothing to fetch, the ship earns instead of
    // calling at the bill.
    return hasLoad || goal.debt.cargo.empty() ? errands::Pay(*goal.bill) : trader.Earn();
}

}  // namespace pilot
