/*
 * Compares an artifact's state with enableState and switches two lists of objects in opposite
 * ways, once at the start and, if asked for, at later changes. An unknown id leaves them as they
 * are.
 */
#include "world/artifacts/ArtifactHider.h"

namespace game {

void ArtifactHider::Started() {
    ArtifactData* data = container->GetArtifactDataById(id);
    if (!data) return;
    Apply(data->State());
    if (isSubOnStateChange) data->onStateChanged.Add(this, &ArtifactHider::Apply);
}

void ArtifactHider::Apply(ArtifactState state) {
    for (const auto& object : enableObjects) object->SetActive(state == enableState);
    for (const auto& object : disableObjects) object->SetActive(state != enableState);
}

}  // namespace game
