#pragma once

#include "world/artifacts/ArtifactData.h"

namespace game {

/// Shows and hides objects by whether an artifact is in a given state.
class ArtifactHider : public engine::Component {
public:
    // Designer data
    ArtifactState enableState = ArtifactState::None;
    std::string id;
    engine::Asset<ArtifactsContainer> container;
    /// Follows the state, instead of looking at it only at the start.
    bool isSubOnStateChange = false;
    std::vector<engine::Ref<engine::SceneObject>> enableObjects;
    std::vector<engine::Ref<engine::SceneObject>> disableObjects;

private:
    void Started() override;
    void Apply(ArtifactState state);
};

}  // namespace game
