/*
 * Takes the tanker through a visit. TrySetupRVShip sails it in, SubRVShow then starts to listen
 * for ships in the zone, and RemoveShip ends the listening, sails it out and has the model hidden.
 * The handlers of the two sailing events remove themselves when they run, so each visit adds them
 * afresh.
 */
#include "offers/tanker/TankerLogic.h"

#include "core/cargo/ContainersManager.h"
#include "core/zones/PlayerTrigger.h"
#include "offers/cargo/ForceConvertButton.h"
#include "offers/tanker/ShipLocalMoving.h"
#include "presentation/camera/CutSceneCameras.h"
#include "presentation/camera/NearCameraZone.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "ship/units/PlayerUnit.h"

namespace game {

void TankerLogic::SetupButton(BaseIdleConverterRVOffer& targetLogic, ContainerTypes inputType,
                              ContainerTypes outputType) {
    _buttonTarget->SetupTarget(targetLogic, inputType, outputType);
}

void TankerLogic::EnableCameraTrigger() {
    tankerCamera->Init();
}

bool TankerLogic::TrySetupRVShip() {
    // The handler is added only once a trip has begun, so a refused call leaves no extra one
    // behind. It is not too late, since Sail waits for the end of the frame before it can finish.
    if (!moveController->MoveStraight(true)) return false;
    moveController->OnStraightAnimationEnded.Add(this, &TankerLogic::SubRVShow);
    return true;
}

void TankerLogic::UnsubRVShow() {
    _buttonTarget->IsVisible = false;
    // Unset until the tanker has berthed for the first time with a zone.
    if (!nearZoneTrigger) return;
    nearZoneTrigger->OnTriggerEnterEvent.RemoveAll(this);
    nearZoneTrigger->OnTriggerExitEvent.RemoveAll(this);
}

void TankerLogic::RemoveShip() {
    // With the zone handlers gone, a ship that enters now cannot bring the button back while the
    // tanker leaves.
    UnsubRVShow();
    // Raised here because HandleCloseRV no longer hears of a ship leaving the zone.
    OnCloseRV.Raise();
    moveController->OnBackwardAnimationEnded.Add(this, &TankerLogic::DisableModel);
    moveController->MoveStraight(false);
    OnCastOff.Raise();
}

void TankerLogic::Started() {
    _buttonTarget->IsVisible = false;
}

void TankerLogic::SubRVShow() {
    moveController->OnStraightAnimationEnded.Remove(this, &TankerLogic::SubRVShow);
    // Without a zone the tanker still berths, but nothing here shows its button.
    if (!zone) return;
    nearZoneTrigger = zone->ZonePlayerTrigger();
    nearZoneTrigger->OnTriggerEnterEvent.Add(this, &TankerLogic::HandleOpenRV);
    nearZoneTrigger->OnTriggerExitEvent.Add(this, &TankerLogic::HandleCloseRV);
    // A ship that has waited at the berth enters no more.
    if (nearZoneTrigger->HasPlayer()) HandleOpenRV(*PlayerUnit::Instance);
}

bool TankerLogic::HasRoom(const PlayerUnit& unit) const {
    return unit.ContainerManager().EmptyPlacesCount() >= containerMinimumCount;
}

void TankerLogic::HandleOpenRV(PlayerUnit& unit) {
    // Too little room raises the event and leaves the button as it is.
    if (!HasRoom(unit)) return OnNotEnoughMoney.Raise();
    _buttonTarget->IsVisible = true;
    OnOpenRV.Raise();
}

void TankerLogic::HandleCloseRV(PlayerUnit& unit) {
    if (!HasRoom(unit)) return;
    _buttonTarget->IsVisible = false;
    OnCloseRV.Raise();
}

void TankerLogic::DisableModel() {
    // Otherwise the next RemoveShip would add the handler a second time.
    moveController->OnBackwardAnimationEnded.Remove(this, &TankerLogic::DisableModel);
    ShipTransform->DisableObject();
}

}  // namespace game
