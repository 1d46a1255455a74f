/*
 * Holds the artifact that the ship carries and puts it at the place listed for its id, or at
 * defaultParent when none is listed. During play it arrives through PlaceObject; after a restart
 * ArtifactSpawner makes it from the template instead.
 */
#include "world/artifacts/ArtifactsManager.h"

#include "ship/units/PlayerUnit.h"
#include "ship/upgrades/UpgradeSystem.h"
#include "world/artifacts/ArtifactData.h"

namespace game {

using namespace engine;

void ArtifactsManager::Started() {
    player = Object().GetInParents<PlayerUnit>();
}

IMoveableObject* ArtifactsManager::GetObject() {
    return Artifact.Get();
}

bool ArtifactsManager::PlaceObject(Ref<IMoveableObject> object) {
    Artifact = dynamic_cast<MoveableObject*>(object.Get());
    SceneObject& landed = object->GetTransform();
    landed.SetParent(ArtifactData ? &FindPlaceById(ArtifactData->Id()) : defaultParent.Get());
    // Relative to the new parent, so SetParent has to come first.
    landed.SetLocalRotation(NO_ROTATION).SetLocalPosition(Vec3(0));
    onPlaceObject.Raise();
    return true;
}

bool ArtifactsManager::CanPlaceObject() const {
    const UpgradeSystem& upgrades = player->UpgradeSystem();
    // Looks at the saved states, not at the Artifact field, so an artifact still in flight to the
    // ship already blocks another.
    return upgrades.LengthLevel() >= upgrades.SpecialCargoUnlockLevel() &&
           !container->GetArtifactDataByState(ArtifactState::Ship);
}

SceneObject& ArtifactsManager::FindPlaceById(std::string_view id) const {
    const auto found = std::ranges::find(places, id, &IdAndPlace::Id);
    return *(found == places.end() ? defaultParent : found->Place);
}

void ArtifactSpawner::Started() {
    const ArtifactData* aboard = container->GetArtifactDataByState(ArtifactState::Ship);
    if (!aboard) return;
    auto& manager = Object().Require<ArtifactsManager>();
    // Bypasses PlaceObject, so onPlaceObject isn't raised for a restored artifact.
    manager.Artifact = aboard->objectTemplate.Instantiate(manager.FindPlaceById(aboard->Id()));
}

}  // namespace game
