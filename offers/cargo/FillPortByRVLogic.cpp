/*
 * Decides when a port's refill offer is on show, and pays it out. Entering the near zone or buying
 * a container tests the conditions; leaving the zone, or a purchase after which they no longer
 * hold, takes the offer down. A press leads through SetupRVEvent to OnRvClosed, which starts the
 * cooldown and, after a successful video, fills the storage.
 */
#include "offers/cargo/FillPortByRVLogic.h"

#include "core/cargo/ContainerSpawner.h"
#include "core/cargo/ContainersManager.h"
#include "core/log/AnalyticEventsSender.h"
#include "core/ports/Port.h"
#include "core/ports/PortBuyZone.h"
#include "core/zones/PlayerTrigger.h"
#include "offers/adverts/AdShower.h"
#include "offers/cargo/FillPortButton.h"
#include "presentation/camera/NearCameraZone.h"
#include "presentation/markers/PortNameTarget.h"

namespace game {

using namespace engine;

bool FillPortByRVLogic::CheckOfferState() const {
    const ContainersManager& storage = _currentZone->ContainerManager();
    // The comparison is strict: with 20 places and a share of 0.5, 9 containers qualify and 10 do
    // not. A storage without places gets no offer, as 0 is not above 0.
    return _maxPercentCondition * float(storage.PlacesCount()) > float(storage.ContainersTotalCount()) &&
           (!_port->HasBuildableObjectComponent() || _port->IsBuilded()) &&
           Time::RealNow() - _lastShowedTime >= _offerCooldownInSec;
}

void FillPortByRVLogic::StartOfferShowing() {
    if (CheckOfferState()) ShowOffer();
}

void FillPortByRVLogic::SetupRVEvent() {
    AdShower::AwaitRV(this, &FillPortByRVLogic::OnRvClosed);
}

void FillPortByRVLogic::FillZone() {
    // Stopped first, so that the regular spawning does not run alongside the fill.
    _spawner->StopSpawning();
    _spawner->FirstSpawnContainers();
}

void FillPortByRVLogic::Created() {
    // Hidden before the search for a buy zone, so the button stays away even where none is found.
    HideOffer();
    _currentZone = Object().GetInParents<PortBuyZone>();
    _port = Object().GetInParents<Port>();
    if (!_currentZone) return;

    _currentZone->OnContainerBought.Add(this, &FillPortByRVLogic::OnContainersCountChanged);
    _nearZoneTrigger = NearCameraZone::TriggerBelow(_port->Object());
    _nearZoneTrigger->OnTriggerEnterEvent.Add(this, &FillPortByRVLogic::OnPlayerEnterZone);
    _nearZoneTrigger->OnTriggerExitEvent.Add(this, &FillPortByRVLogic::OnPlayerLeaveZone);
    _spawner = _currentZone->Spawner();

    // The storage grows with the port's level.
    _currentZone->ContainerManager().OnSizeChanged.Add(this, &FillPortByRVLogic::DescribeStorage);
    DescribeStorage();
}

void FillPortByRVLogic::DescribeStorage() {
    _buttonTarget->SetupTarget(*this, _currentZone->ContainerManager().PlacesCount(), _currentZone->ContainerType());
}

void FillPortByRVLogic::SetOfferShown(bool isShown) {
    _isShowingOffer = _buttonTarget->IsVisible = isShown;
}

void FillPortByRVLogic::OnContainersCountChanged() {
    // After a press the flag is still set, so purchases do not bring the button back until
    // HideOffer has reset it, on leaving or when the conditions fail.
    if (!_isShowingOffer) {
        StartOfferShowing();
    } else if (!CheckOfferState()) {
        HideOffer();
    }
}

void FillPortByRVLogic::OnRvClosed(bool isSuccessed) {
    _lastShowedTime = Time::RealNow();
    if (!isSuccessed) return;
    FillZone();
    AnalyticEventsSender::OnRefillStorageByRV(_port->PortNameComponent()->NameToDisplay());
}

}  // namespace game
