#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
struct Material;
}

namespace game {

class Container;
class IdleConverter;

/// Scrolls the texture of a belt.
class RollerAnimation : public engine::Component {
public:
    static constexpr const char* TEXTURE_OFFSET = "_MainTexture";

    // Designer data
    /// Which of the object's mesh renderers, each with its one material, draws the belt.
    int _materialID = 0;
    bool _inversed = false;
    float _speedCoefficient = 0.1f;

    float RollerSpeed = 0;

    void StartAnimation() { _isActive = true; }
    void StopAnimation() { _isActive = false; }

private:
    void Created() override;
    void Frame() override;

    engine::Material* _curMaterial = nullptr;
    float _sign = 1;
    engine::Vec2 _curOffset{0};
    bool _isActive = false;
};

/// A container on a belt.
struct RollerContainerHolder {
    engine::Ref<game::Container> Container;
    /// Real seconds.
    double StartTime;

    engine::SceneObject& transform() const;
};

/// Carries containers along a belt and into the pool, for show. They move only while the belt is in view.
class RollerContainerAnimation : public engine::Component {
public:
    // Designer data
    engine::Ref<RollerAnimation> _rollerAnimationController;
    engine::Ref<engine::SceneObject> _startPosition;
    engine::Ref<engine::SceneObject> _endPosition;
    float _minDistanceToTarget = 0.1f;

    float TravelTime() const { return _travelTime; }
    /// Also sets the pace of the texture.
    void SetTravelTime(float seconds);
    void PlaceOnRoller(Container& container);

private:
    void PhysicsStep() override;
    void BecameVisible() override;
    void BecameInvisible() override { _isVisible = false; }
    void Disabled() override { _isVisible = false; }
    template <class Predicate>
    void RemoveFinished(Predicate isFinished);

    std::vector<RollerContainerHolder> _containersOnRoller;
    bool _isVisible = false;
    float _travelTime = 0;
    float _travelDistance = 0;
};

/// Tells whose belts these are. It does nothing.
class ConverterAnimationController : public engine::Component {
public:
    // Designer data
    engine::Ref<IdleConverter> _converter;
};

}  // namespace game
