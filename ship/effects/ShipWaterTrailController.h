#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BaseUnit;

/// A ship's bow wave: it runs while the ship is under way and stays at the surface however deep the hull lies.
class ShipWaterTrailController : public engine::Component {
public:
    // Designer data
    /// Without one, whoever moves the ship calls OnStartMoving and OnStopMoving.
    engine::Ref<BaseUnit> _unit;
    /// The wave's height in the world.
    float frontTrailsY = 2.3f;
    engine::Ref<engine::SceneObject> frontTrailTransform;
    /// The wave copies its roll.
    engine::Ref<engine::SceneObject> shipHandler;
    engine::Ref<engine::ParticleSystem> rightTrail;
    engine::Ref<engine::ParticleSystem> leftTrail;

    bool IsStopped() const { return isStop; }

    void OnStartMoving();
    void OnStopMoving();
    void IsTeleporting(bool isTeleporting, bool isBlueWater = false);

private:
    void Enabled() override;
    void Disabled() override;
    void AfterFrame() override;
    void HoldAtSurface();
    void CopyRoll();

    bool isStop = true;
};

}  // namespace game
