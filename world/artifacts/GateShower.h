#pragma once

#include "world/artifacts/ArtifactData.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// Shows the gate for a moment once the last artifact is delivered, then points the arrow at it.
class GateShower : public engine::Component {
public:
    // Designer data
    float startDelay = 1;
    /// How long the gate is shown.
    float movementeDelay = 5;
    engine::Ref<engine::VirtualCamera> cam;
    engine::Ref<engine::SceneObject> target;
    engine::Asset<ArtifactsContainer> container;

private:
    void Started() override;
    engine::Routine Listen();
    void OnStateChange();
    bool AllCompleted() const;
    engine::Routine ShowGate();
};

/// Points the arrow at a fixed place whenever an artifact is delivered.
class PlayerArrowOnArtifactsComplete : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::SceneObject> target;
    engine::Asset<ArtifactsContainer> container;

private:
    void Started() override;
    void OnStateChange(ArtifactState state);
};

}  // namespace game
