#pragma once

#include "engine/scene/Component.h"

namespace game {

class ArtifactsContainer;

/// The arrow beside the ship. Its object is shown while it has a target, which is remembered by name.
class PlayerArrowHandler : public engine::Component {
public:
    // Designer data
    float _lookSpeed = 0;
    /// Within this distance an auto-disabling target counts as reached.
    float _minDistance = 0;
    engine::Asset<ArtifactsContainer> _artifactsContainer;

    engine::Event<> OnPointArrived;

    engine::Ref<engine::SceneObject> Target() const { return _curTarget; }
    /// No target hides the arrow. Nothing is saved.
    void SetTarget(engine::Ref<engine::SceneObject> target, bool autoDisable);
    void ClearTarget();
    void SaveData();

private:
    void Started() override;
    void AfterFrame() override;
    engine::Routine RestoreTarget();
    bool IsArtifactAboard() const;

    engine::Ref<engine::SceneObject> _curTarget;
    bool _autoDisable = false;
    bool _isRestored = false;
};

}  // namespace game
