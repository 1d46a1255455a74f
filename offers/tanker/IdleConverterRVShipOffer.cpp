/*
 * Repeats the visits of a tanker to an idle converter. After the cloud has opened, CheckCondition
 * calls WatchZone, and EnableOffer brings the tanker in through ShowOffer. AddResourcesToPlayer
 * starts DeliverAndLeave, which sends the containers over, dismisses the tanker and starts the
 * countdown in _rest. When that ends, EndRest calls WatchZone again and the cycle can repeat.
 */
#include "offers/tanker/IdleConverterRVShipOffer.h"

#include "core/cargo/Container.h"
#include "core/cargo/ContainerPlaceholder.h"
#include "core/cargo/ContainersBuffer.h"
#include "core/cargo/ContainersManager.h"
#include "core/transfer/ObjectsMover.h"
#include "core/transfer/SpeedingUpDelay.h"
#include "engine/system/Time.h"
#include "offers/tanker/TankerLogic.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "ship/units/PlayerUnit.h"
#include "world/clouds/CloudPack.h"
#include "world/production/IdleConverter.h"

namespace game {

using namespace engine;

namespace {
constexpr float DEBUG_COOLDOWN = 5;
}

SceneObject& IdleConverterRVShipOffer::GetTransform() {
    return *tanker->BarrelInitPosition;
}

void IdleConverterRVShipOffer::Created() {
    tanker = Object().GetInChildren<TankerLogic>();
    if (!tanker) return Destroy();
    tanker->ShipTransform->DisableObject();
    _currentConverter = Object().GetInParents<IdleConverter>();
    // The component stays without a converter but does nothing more: CheckCondition tests the same
    // pointer before it watches the zone.
    if (!_currentConverter) return;

    _nearZoneTrigger = triggerGetZone;
    tanker->SetupButton(*this, _currentConverter->InputResourceType(), _currentConverter->OutputResourceType());
    tanker->OnNotEnoughMoney.Add(this, &IdleConverterRVShipOffer::HandleNotEnoughMoney);
    // With the default of 30, a ship with 30 empty places gets the button and one with 29 does
    // not.
    tanker->SetContainerLimit(minimumEmptyCount);
}

void IdleConverterRVShipOffer::Started() {
    if (!condition) return Log::Error("No condition UnlockableObject");
    RunToCompletion([this] { return FollowCondition(); });
}

void IdleConverterRVShipOffer::PhysicsStep() {
    if (_rest) _rest->TickTimer(Time::PHYSICS_STEP);
}

Routine IdleConverterRVShipOffer::FollowCondition() {
    co_await Until([this] { return condition->Clouds()->IsInitialized(); });
    CloudPack& cloud = *condition->Clouds();
    // A cloud that is already open is handled directly; only a closed one is left to the event.
    if (cloud.IsUnlocked()) {
        CheckCondition(cloud);
    } else {
        cloud.OnUnlocked.Add(this, &IdleConverterRVShipOffer::CheckCondition);
    }
}

void IdleConverterRVShipOffer::CheckCondition(CloudPack&) {
    // The exchange lets the first call through and turns later ones away, so the zone is not
    // watched twice.
    if (!_currentConverter || std::exchange(isSubscribed, true)) return;
    WatchZone();
    tanker->EnableCameraTrigger();
}

void IdleConverterRVShipOffer::EnableOffer() {
    if (!_isPlayerInZone) return;
    _isNeedToShow = true;
    StartOfferShowing();
}

void IdleConverterRVShipOffer::ShowOffer() {
    // When the tanker cannot start, IgnoreZone is not reached, so a later EnableOffer can try
    // again.
    if (!tanker->TrySetupRVShip()) return;
    tanker->ShipTransform->EnableObject();
    IgnoreZone();
}

void IdleConverterRVShipOffer::AddResourcesToPlayer() {
    if (!_player) return;
    // Takes the button away before the delay begins, so it is not on show during the delivery.
    tanker->UnsubRVShow();
    Run(DeliverAndLeave());
}

Routine IdleConverterRVShipOffer::DeliverAndLeave() {
    co_await Seconds(delay);
    // Entries are served one after another, because each Deliver is awaited. With
    // _containersToAddByRV at 10, two valid entries bring up to 20 containers.
    for (const ContainersReward& reward : containersRewards) {
        if (reward.Type != ContainerTypes::None && reward.Type != ContainerTypes::Special)
            co_await Deliver(reward.Type);
    }
    tanker->RemoveShip();
    // Replaces the countdown of the previous visit. Before the first visit ends there is none, and
    // PhysicsStep has nothing to tick.
    _rest.emplace(isDebugging ? DEBUG_COOLDOWN : timerCooldown);
    _rest->OnCountdownFinished.Add(this, &IdleConverterRVShipOffer::EndRest);
}

Routine IdleConverterRVShipOffer::Deliver(ContainerTypes type) {
    // The smaller number limits the rounds: 10 to add but 6 empty places make 6 rounds. It is
    // fixed here, before the first container leaves.
    const int count = std::min(_containersToAddByRV, _player->ContainerManager().EmptyPlacesCount());
    for (int sent = 0; sent < count; ++sent) {
        // Empty places include those that other containers are flying to.
        if (ContainerPlaceholder* slot = _player->ContainerManager().GetEmptyPlace()) {
            _player->ObjectsMover().MoveObject(this, slot, ContainersBuffer::GetContainer(type), false);
        }
        co_await Seconds(SpeedingUpDelay(delay, decraseDelayCoef, minimalDelay, sent));
    }
}

void IdleConverterRVShipOffer::EndRest() {
    if (isDebugging) Log::Info("RV is waiting");
    WatchZone();
}

}  // namespace game
