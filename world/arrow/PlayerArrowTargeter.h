#pragma once

#include "engine/scene/Component.h"

namespace game {

class BaseArtifactHolder;
class PlayerTrigger;
class PlayerUnit;

/// Marks where an artifact is to be delivered.
class ArtifactTargetMarker : public engine::Component {
public:
    // Designer data
    std::string artifactId;

    const std::string& ArtifactId() const { return artifactId; }
};

/// At an artifact's pick-up point: turns the arrow to its delivery point, also after a restart with it aboard.
class PlayerArrowTargeter : public engine::Component {
public:
    // Designer data
    engine::Ref<PlayerTrigger> _playerTrigger;
    engine::Ref<BaseArtifactHolder> _artifactHolder;
    /// When empty, every marker of the loaded scenes.
    std::vector<engine::Ref<ArtifactTargetMarker>> _targetsList;

    void ApplyTarget(bool autoDisable);

private:
    void Created() override;
    void Started() override;
    engine::Routine TryLoadTarget();
    void GetPlayer(PlayerUnit& unit);
    void FindTarget();
    void GetAllTargets();

    engine::Ref<PlayerUnit> _unit;
    engine::Ref<engine::SceneObject> _target;
};

}  // namespace game
