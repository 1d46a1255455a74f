#pragma once

#include <optional>
#include <vector>

#include "core/transfer/Moveable.h"
#include "engine/base/RunLocal.h"
#include "offers/cargo/IdleConverterRVOffer.h"
#include "ship/enemies/ContainersReward.h"
#include "ship/enemies/CountdownTimer.h"

namespace game {

class CloudPack;
class TankerLogic;
class UnlockableObject;

/// Calls a tanker in when the ship comes to a converter. For a video it hands over its cargo, leaves and stays away
/// for a while. As a holder, this is only ever where flights start.
class IdleConverterRVShipOffer : public BaseIdleConverterRVOffer, public IMoveableObjectHolder {
public:
    /// The ship has come alongside with too little room.
    static inline engine::RunLocal<engine::Event<>> OnNotEnoughSpace;

    // Designer data
    /// No tanker comes until the cloud above this is open.
    engine::Ref<UnlockableObject> condition;
    engine::Ref<PlayerTrigger> triggerGetZone;
    float timerCooldown = 120;
    int minimumEmptyCount = 30;
    /// Only the types count: each entry gives `_containersToAddByRV`.
    std::vector<ContainersReward> containersRewards;
    float delay = 0;
    float decraseDelayCoef = 0;
    float minimalDelay = 0;
    /// Cuts the rest short, and logs its end.
    bool isDebugging = false;

    IMoveableObject* GetObject() override { return nullptr; }
    bool PlaceObject(engine::Ref<IMoveableObject>) override { return false; }
    bool CanPlaceObject() const override { return false; }
    void FreezeHolder() override {}
    engine::SceneObject& GetTransform() override;

private:
    void Created() override;
    void Started() override;
    void PhysicsStep() override;
    void EnableOffer() override;
    void StartOfferShowing() override { ShowOffer(); }
    void ShowOffer() override;
    void DisableOffer() override {}
    void AddResourcesToPlayer() override;

    engine::Routine FollowCondition();
    void CheckCondition(CloudPack& cloud);
    void HandleNotEnoughMoney() { OnNotEnoughSpace->Raise(); }
    engine::Routine DeliverAndLeave();
    engine::Routine Deliver(ContainerTypes type);
    void EndRest();

    bool isSubscribed = false;
    engine::Ref<TankerLogic> tanker;
    std::optional<CountdownTimer> _rest;
};

}  // namespace game
