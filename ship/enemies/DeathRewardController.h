#pragma once

#include <vector>

#include "core/currency/CurrencyType.h"
#include "core/transfer/Moveable.h"
#include "engine/scene/Template.h"
#include "ship/enemies/ContainersReward.h"

namespace game {

class AddCurrencyZone;
class ContainerPlaceholder;
class HealthSystem;

/// An enemy's loot. At its death the containers fly out to pick-up zones around the wreck, and the money flies
/// straight to the player.
class DeathRewardController : public engine::Component, public IMoveableObjectHolder {
public:
    struct CurrencyReward {
        CurrencyType Type = CurrencyType::Coin;
        int Count = 0;
    };

    // Designer data
    /// The slot of a PickableZone.
    engine::Template<ContainerPlaceholder> zoneTemplate;
    engine::Ref<HealthSystem> healthSystem;
    float currencyDelay = 1;
    std::vector<CurrencyReward> currencyRewards;
    float containersDelay = 1;
    float containersSpawnRadius = 100;
    /// Those of kind None or Special drop nothing.
    std::vector<ContainersReward> containersRewards;

    /// Both the containers and the money are on their way.
    engine::Event<> OnAwardCompleted;

    /// Releases the loot, whether or not that has been done in this life.
    void ForceDie();

    // Only ever the start of a flight
    IMoveableObject* GetObject() override { return nullptr; }
    bool PlaceObject(engine::Ref<IMoveableObject>) override { return false; }
    bool CanPlaceObject() const override { return false; }
    void FreezeHolder() override {}
    engine::SceneObject& GetTransform() override { return Object(); }

private:
    void Enabled() override;
    void Started() override;
    void OnDied();

    engine::Routine LayOutPayZones();
    void RefillPayZones();
    engine::Routine ReleaseCurrency();
    std::vector<CurrencyReward> Payouts() const;

    engine::Routine LayOutPickUpZones();
    void AddPickUpZone();
    engine::Routine ReleaseContainers();
    void Drop(ContainerTypes type);
    void RecallUncollected();
    /// One entry for each container.
    std::vector<ContainerTypes> Cargo() const;

    engine::Routine AwaitRelease();

    /// Still attached to the ship, waiting for its death.
    std::vector<engine::Ref<ContainerPlaceholder>> placeHolders;
    /// Left on the water by its latest death.
    std::vector<engine::Ref<ContainerPlaceholder>> droppedZones;
    /// One for each of the payouts.
    std::vector<engine::Ref<AddCurrencyZone>> currencyZones;
    bool isDead = false;
    bool containersCompleted = false;
    bool currencyCompleted = false;
};

}  // namespace game
