#pragma once

#include "engine/scene/Component.h"

namespace game {

class BounceEffect;
class ChangeScaleTween;
class UpgradableObject;

/// Makes the upgradable on its object bounce at every payment, and grow a little with every level.
class UpgradableObjectVFX : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::SceneObject> _modelRoot;
    /// The bounce effects at and below it play at every payment.
    engine::Ref<engine::SceneObject> _vfxRoot;
    engine::Ref<BounceEffect> _rootLvlUpBounce;
    /// Only aimed from here; its own wiring plays it.
    engine::Ref<ChangeScaleTween> _rootScaleChanger;
    float _scaleChangeDelta = 0.01f;

private:
    void Created() override;
    void Started() override;
    engine::Routine ShowLoadedLevel();
    void PlayBounce();
    void ChangeRootScale();

    engine::Ref<UpgradableObject> _upgradableObject;
    std::vector<engine::Ref<BounceEffect>> _vfxComponents;
};

}  // namespace game
