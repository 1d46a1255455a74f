/*
 * Runs both ends of an artifact's errand when the ship enters their triggers. The pick-up sets the
 * state to Ship as the artifact leaves for the hold; the delivery sets it to Complete only when
 * the artifact lands, in PlaceObject. ObjectsMover carries the objects between the holders, and
 * the reward to the ship's crystals.
 */
#include "world/artifacts/ArtifactHolders.h"

#include "core/currency/CurrencyObject.h"
#include "core/currency/CurrencyObjectsHolder.h"
#include "core/transfer/ObjectsMover.h"
#include "core/zones/PlayerTrigger.h"
#include "ship/units/PlayerUnit.h"
#include "world/arrow/PlayerArrowHandler.h"
#include "world/artifacts/ArtifactData.h"
#include "world/artifacts/ArtifactsManager.h"

namespace game {

using namespace engine;

void BaseArtifactHolder::Created() {
    artifactData = GetArtifactData();
    // Without data there is no subscription, so OnEnterPlayer can rely on ArtifactData() being
    // set.
    if (artifactData) trigger->OnTriggerEnterEvent.Add(this, &BaseArtifactHolder::OnEnterPlayer);
}

ArtifactData* BaseArtifactHolder::GetArtifactData() const {
    game::ArtifactData* found = container->GetArtifactDataById(artifactId);
    if (!found) Log::Error("Can't find {} in container", artifactId);
    return found;
}

bool BaseArtifactHolder::PlaceObject(Ref<IMoveableObject> object) {
    object->GetTransform().SetParent(movablePosition.Get());
    onPlaceObject.Raise();
    return true;
}

IMoveableObject* GetArtifactHolder::GetObject() {
    return artifact.Get();
}

void GetArtifactHolder::OnEnterPlayer(PlayerUnit& player) {
    ArtifactsManager& hold = player.ArtifactsManager();
    if (!hold.CanPlaceObject()) return;

    trigger->Object().SetActive(false);
    // Must follow the CanPlaceObject check, which fails as soon as an artifact counts as aboard.
    ArtifactData()->SetState(ArtifactState::Ship);
    // Set before the flight, since the hold's PlaceObject picks the landing place by this id.
    hold.ArtifactData = ArtifactData();
    onStartMoving.Raise();
    player.ObjectsMover().MoveObject(*this, hold, artifact, false);
}

bool GiveArtifactHolder::CanPlaceObject() const {
    return ArtifactData() && ArtifactData()->State() == ArtifactState::Ship;
}

void GiveArtifactHolder::OnEnterPlayer(PlayerUnit& player) {
    if (!CanPlaceObject()) return;

    onStartMoving.Raise();
    // The state stays Ship during the flight, so CanPlaceObject alone would not stop a second
    // delivery.
    trigger->Object().SetActive(false);
    player.PlayerArrowHandler().ClearTarget();

    // An old save can hold several artifacts at once, of which the ship shows only the first.
    ArtifactsManager& hold = player.ArtifactsManager();
    // With A and B aboard and A first in the container, the hold shows A. Delivering B then sends
    // a fresh copy from B's template and leaves A in the hold; delivering A empties the hold.
    const bool isShown = hold.Artifact && container->GetArtifactDataByState(ArtifactState::Ship) == ArtifactData();
    const Ref<MoveableObject> delivered =
        isShown ? std::exchange(hold.Artifact, {}) : ArtifactData()->objectTemplate.Instantiate();
    player.ObjectsMover().MoveObject(hold, *this, delivered, false);
    player.ObjectsMover().MoveObject(*this, player.CrystalObjectsHolder(), reward, false);
}

bool GiveArtifactHolder::PlaceObject(Ref<IMoveableObject> object) {
    ArtifactData()->SetState(ArtifactState::Complete);
    // The displayed artifact takes the place of the one that flew in, which is hidden.
    artifact->SetActive(true);
    object->GetTransform().SetActive(false);
    return BaseArtifactHolder::PlaceObject(object);
}

}  // namespace game
