/*
 * Prepares an enemy's loot while it lives and releases it when it dies. Enabled and Started lay
 * out pick-up zones on the ship and pay zones in the persistent scene, one a frame. OnDied starts
 * three routines side by side: one drops the containers and one starts the payments, each after
 * its own delay, while AwaitRelease waits for both completion flags and then raises
 * OnAwardCompleted. Pay zones are refilled and used again in the next life; pick-up zones are used
 * up and laid out anew.
 */
#include "ship/enemies/DeathRewardController.h"

#include "core/cargo/ContainerPlaceholder.h"
#include "core/cargo/ContainersBuffer.h"
#include "core/currency/CurrencyObjectsHolder.h"
#include "core/currency/CurrencyZones.h"
#include "core/loaders/ResourceLoader.h"
#include "core/transfer/ObjectsMover.h"
#include "engine/system/Random.h"
#include "ship/health/HealthSystem.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

namespace {

/// It belongs to no ship, so that it goes on paying when the wreck is gone.
AddCurrencyZone& MakePayZone(DeathRewardController::CurrencyReward reward) {
    const auto build = [&](SceneObject& object) {
        auto& money = object.Add<CurrencyHolder>();
        auto& pieces = object.Add<CurrencyObjectsHolder>();
        money.SetCurrencyType(reward.Type);
        money.SetCurrencyObjectsHolder(pieces);
        money.ForceSetMoney(reward.Count);
        pieces.SetCurrencyHolder(money);

        auto& loader = object.Add<ResourceLoader>();
        auto& zone = object.Add<AddCurrencyZone>();
        zone.SetResourceLoader(loader);
        zone.SetCurrencyObjectHolder(pieces);
        zone.SetCurrencyType(reward.Type);
    };
    return Scenes::Persistent().Build(fmt::format("{} Holder", NameOf(reward.Type)), build).Require<AddCurrencyZone>();
}

}  // namespace

void DeathRewardController::Enabled() {
    // Cleared before the routine starts, since LayOutPickUpZones adds nothing while the flag is
    // set.
    isDead = false;
    Run(LayOutPickUpZones());
    // As long as no pay zones exist this does nothing; MakePayZone fills each new one itself.
    RefillPayZones();
}

void DeathRewardController::Started() {
    RunToCompletion([this] { return LayOutPayZones(); });
    healthSystem->OnDeath.Add(this, &DeathRewardController::OnDied);
}

void DeathRewardController::OnDied() {
    // The exchange reads and sets the flag in one step, so a second death in the same life
    // releases nothing more.
    if (std::exchange(isDead, true)) return;
    // Both flags must be down before the routines start, or AwaitRelease would find those of the
    // previous death and report at once.
    containersCompleted = currencyCompleted = false;
    ForceDie();
}

void DeathRewardController::ForceDie() {
    Run(ReleaseContainers());
    Run(ReleaseCurrency());
    Run(AwaitRelease());
}

Routine DeathRewardController::AwaitRelease() {
    co_await Until([this] { return containersCompleted && currencyCompleted; });
    OnAwardCompleted.Raise();
}

// Money

std::vector<DeathRewardController::CurrencyReward> DeathRewardController::Payouts() const {
    std::vector<CurrencyReward> payouts = currencyRewards;
    std::erase_if(payouts, [](CurrencyReward reward) { return reward.Count < 1; });
    return payouts;
}

Routine DeathRewardController::LayOutPayZones() {
    const std::vector<CurrencyReward> payouts = Payouts();
    // The number of zones built so far is also the index of the next payout. Rewards of 5, 0 and 7
    // leave the payouts 5 and 7, and so two zones.
    while (currencyZones.size() < payouts.size()) {
        currencyZones.emplace_back(MakePayZone(payouts[currencyZones.size()]));
        co_await NextFrame();
    }
}

void DeathRewardController::RefillPayZones() {
    const std::vector<CurrencyReward> payouts = Payouts();
    // Zone i belongs to payout i, so the rewards with a count above zero must stay the same in
    // number and order once the zones are built.
    for (std::size_t i = 0; i < currencyZones.size(); ++i)
        currencyZones[i]->CurrencyObjectHolder().MoneyHolder().ForceSetMoney(payouts[i].Count);
}

Routine DeathRewardController::ReleaseCurrency() {
    co_await Seconds(currencyDelay);
    for (const Ref<AddCurrencyZone>& zone : currencyZones) {
        // The zone lives apart from the ship, so it has to be brought to the wreck before it pays.
        zone->Object().SetPosition(Object().Position());
        zone->StartLoading(*PlayerUnit::Instance);
    }
    currencyCompleted = true;
}

// Containers

std::vector<ContainerTypes> DeathRewardController::Cargo() const {
    std::vector<ContainerTypes> cargo;
    for (const auto& [type, count] : containersRewards) {
        // A count of 2 becomes two entries. Counts below one are dropped before the cast, where a
        // negative number would turn into a huge size.
        if (type != ContainerTypes::None && type != ContainerTypes::Special && count > 0)
            cargo.insert(cargo.end(), std::size_t(count), type);
    }
    return cargo;
}

Routine DeathRewardController::LayOutPickUpZones() {
    // A ship that was only hidden still has its zones.
    const std::size_t needed = Cargo().size();
    while (placeHolders.size() < needed && !isDead) {
        AddPickUpZone();
        co_await NextFrame();
    }
}

void DeathRewardController::AddPickUpZone() {
    ContainerPlaceholder& zone = zoneTemplate.Instantiate(Object());
    zone.Object().SetRotation(Euler(0, Random->Range(0.f, 360.f), 0));
    const auto radians = float(Random->Range(0, 360));
    zone.Object().SetLocalPosition(Vec3(std::cos(radians), 0, std::sin(radians)) * containersSpawnRadius);
    // The zone is the start of its container's flight to the hold, so it has to outlast that flight.
    zone.OnRemovedContainer.Add(&zone, [&zone](Container& container) {
        container.OnTargetArrivedEvent.Add(&zone, [&zone] { zone.Object().Destroy(); });
    });
    placeHolders.emplace_back(zone);
}

Routine DeathRewardController::ReleaseContainers() {
    // Done before the new drop, because Drop adds its zones to the same list and the two deaths
    // could not be told apart afterwards.
    RecallUncollected();
    co_await Seconds(containersDelay);
    for (const ContainerTypes type : Cargo()) Drop(type);
    containersCompleted = true;
}

void DeathRewardController::Drop(ContainerTypes type) {
    // The ship may die before all its zones are laid out, or release its loot twice in one life.
    // The missing zone is then made on the spot, as back() needs an entry.
    if (placeHolders.empty()) AddPickUpZone();
    const Ref<ContainerPlaceholder> zone = droppedZones.emplace_back(placeHolders.back());
    placeHolders.pop_back();
    // Once detached, the zone is no longer moved or hidden along with the ship.
    zone->Object().SetParent(nullptr);
    PlayerUnit::Instance->ObjectsMover().MoveObject(this, zone, ContainersBuffer::GetContainer(type), false);
}

void DeathRewardController::RecallUncollected() {
    for (const Ref<ContainerPlaceholder>& zone : std::exchange(droppedZones, {})) {
        // A zone destroys itself when its container has arrived, so a collected one is an empty
        // reference by now.
        if (!zone) continue;
        // A container nobody picked up goes back to the buffer before its zone is destroyed.
        if (const Ref<Container> container = zone->CurrentContainer()) ContainersBuffer::AddContainer(*container);
        zone->Object().Destroy();
    }
}

}  // namespace game
