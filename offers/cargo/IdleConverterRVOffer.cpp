/*
 * Takes an offer of containers through one visit to a converter. Entering the zone stores the ship
 * and turns the offer on, then EnableOffer, StartOfferShowing and ShowOffer follow in turn;
 * leaving turns it off. A press calls SetupRVEvent, and a successful video ends in
 * AddResourcesToPlayer. The base class keeps this flow and its flags, while the derived class
 * supplies the test for room, the button and the delivery.
 */
#include "offers/cargo/IdleConverterRVOffer.h"

#include "core/cargo/Container.h"
#include "core/cargo/ContainerPlaceholder.h"
#include "core/cargo/ContainersBuffer.h"
#include "core/cargo/ContainersManager.h"
#include "core/log/AnalyticEventsSender.h"
#include "core/zones/PlayerTrigger.h"
#include "offers/adverts/AdShower.h"
#include "offers/cargo/ForceConvertButton.h"
#include "presentation/camera/NearCameraZone.h"
#include "ship/units/PlayerUnit.h"
#include "world/production/IdleConverter.h"

namespace game {

void BaseIdleConverterRVOffer::SetupRVEvent() {
    if (_isNeedToShow) AdShower::AwaitRV(this, &BaseIdleConverterRVOffer::OnRvClosed);
}

void BaseIdleConverterRVOffer::Created() {
    _currentConverter = Object().GetInParents<IdleConverter>();
    // Without a converter the zone is not watched, which is why the zone handlers use
    // _currentConverter untested.
    if (!_currentConverter) return;
    _nearZoneTrigger = NearCameraZone::TriggerBelow(_currentConverter->Object());
    WatchZone();
}

void BaseIdleConverterRVOffer::OnPlayerEnterZone(PlayerUnit& unit) {
    if (!_currentConverter->IsUnlockedByCloud() || !_currentConverter->IsBuilded()) return;
    // The ship and the flag must be set before EnableOffer, whose chain of calls tests both.
    _player = unit;
    _isPlayerInZone = true;
    EnableOffer();
}

void BaseIdleConverterRVOffer::OnPlayerLeaveZone(PlayerUnit&) {
    // _player is kept, so a video that ends after the ship has left can still pay out.
    _isPlayerInZone = false;
    DisableOffer();
}

void BaseIdleConverterRVOffer::EnableOffer() {
    // The flag goes up even if there turns out to be no room, so a second call in the same visit
    // does nothing.
    if (!std::exchange(_isNeedToShow, true) && _isPlayerInZone) StartOfferShowing();
}

void BaseIdleConverterRVOffer::StartOfferShowing() {
    if (_isNeedToShow && CanShowOffer()) ShowOffer();
}

void BaseIdleConverterRVOffer::OnRvClosed(bool isSuccessed) {
    if (!isSuccessed) return;
    AnalyticEventsSender::OnShowedGetFuelRV();
    AddResourcesToPlayer();
}

void BaseIdleConverterRVOffer::WatchZone() {
    _nearZoneTrigger->OnTriggerEnterEvent.Add(this, &BaseIdleConverterRVOffer::OnPlayerEnterZone);
    _nearZoneTrigger->OnTriggerExitEvent.Add(this, &BaseIdleConverterRVOffer::OnPlayerLeaveZone);
}

void BaseIdleConverterRVOffer::IgnoreZone() {
    _nearZoneTrigger->OnTriggerEnterEvent.RemoveAll(this);
    _nearZoneTrigger->OnTriggerExitEvent.RemoveAll(this);
}

void IdleConverterRVOffer::Created() {
    if (_buttonTarget) _buttonTarget->IsVisible = false;
    BaseIdleConverterRVOffer::Created();
    // The base call above has to run first, since it finds the converter whose types are read
    // here.
    if (!_buttonTarget || !_currentConverter) return;
    _buttonTarget->SetupTarget(*this, _currentConverter->InputResourceType(), _currentConverter->OutputResourceType());
}

bool IdleConverterRVOffer::CanShowOffer() const {
    // With a batch of 5, five empty places are enough and four are not.
    return _player && _player->ContainerManager().EmptyPlacesCount() >= _containersToAddByRV;
}

void IdleConverterRVOffer::ShowOffer() {
    _buttonTarget->IsVisible = true;
}

void IdleConverterRVOffer::DisableOffer() {
    _isNeedToShow = _buttonTarget->IsVisible = false;
}

void IdleConverterRVOffer::AddResourcesToPlayer() {
    if (!_player) return;
    for (int i = 0; i < _containersToAddByRV; ++i) {
        // The hold may have filled since the offer appeared: with a batch of 5 and 3 places left,
        // three containers are placed and the last two turns do nothing.
        if (ContainerPlaceholder* slot = _player->ContainerManager().GetEmptyPlace()) {
            slot->PlaceObject(ContainersBuffer::GetContainer(_currentConverter->OutputResourceType()));
        }
    }
}

}  // namespace game
