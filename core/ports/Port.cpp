/*
 * Switches the trade zones, name and camera zone of a harbour as its cloud and building change
 * state. The zones are found among the children at creation, and the state hooks then go through
 * SetChildStates.
 */
#include "core/ports/Port.h"

#include "core/ports/PortBuyZone.h"
#include "core/ports/PortSellZone.h"
#include "core/save/SavePosition.h"
#include "presentation/markers/PortNameTarget.h"
#include "world/clouds/CloudPack.h"

namespace game {

using namespace engine;

void Port::Created() {
    // Collected before the base method runs, so a hook called from there already finds them.
    _buyZones = Object().GetAllInChildren<PortBuyZone>();
    _sellZones = Object().GetAllInChildren<PortSellZone>();
    _portSavePosition = Object().GetInChildren<SavePosition>();
    UnlockableBuildableObject::Created();
    if (Clouds()) Clouds()->HasPort = true;
}

void Port::SetChildStates(bool isActive) {
    for (const Ref<PortBuyZone>& zone : _buyZones) zone->SetState(isActive);
    for (const Ref<PortSellZone>& zone : _sellZones) zone->SetState(isActive);
    // With ShowPortName off, the marker keeps the visibility it has.
    if (_portName && ShowPortName) _portName->IsVisible = isActive;
}

void Port::OnCloundNotUnlocked() {
    SetChildStates(false);
    if (_nearCameraZone) _nearCameraZone->SetActive(false);
}

void Port::OnCloudUnlocked(CloudPack& pack) {
    UnlockableBuildableObject::OnCloudUnlocked(pack);
    // The cloud alone opens just the camera zone; trade waits for the building too.
    if (_nearCameraZone) _nearCameraZone->SetActive(true);
}

void Port::OnBuildingNotCompeltedAtLoad() {
    UnlockableBuildableObject::OnBuildingNotCompeltedAtLoad();
    SetChildStates(false);
}

}  // namespace game
