#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

namespace game {

class PlayerUnit;
class ShipPart;

/// The wreck of the player's ship. It is built to the hull's length and height, and sinks in two halves.
class PlayerDeathAnimation : public engine::Component {
public:
    /// Of the wreck's object, about which the halves turn, above the ship's.
    static constexpr float PIVOT_HEIGHT = 9.5f;

    // Designer data
    engine::Ref<PlayerUnit> _playerUnit;
    /// Moves the two roots.
    engine::Ref<engine::Animation> _animation;
    engine::Template<ShipPart> _middlePartTemplate;
    engine::Ref<engine::ParticleSystem> _bubbles;
    engine::Ref<engine::SceneObject> _frontRoot;
    engine::Ref<ShipPart> _frontPart;
    engine::Ref<engine::SceneObject> _backRoot;
    engine::Ref<ShipPart> _backPart;
    /// One for each stack height, from 1; all hidden.
    std::vector<engine::Ref<engine::SceneObject>> _cabins;

    engine::Event<> OnAnimationCompleted;

    void PlayAnimation();
    void ResetAnimation();

private:
    void Created() override { ShowHalves(false); }
    engine::Routine Sink();
    void ShowCabin(int stackHeight);
    void Assemble(std::size_t segmentCount, engine::Vec3 sternPosition);
    void ShowHalves(bool isShown);

    engine::Ref<engine::SceneObject> _currentCabin;
    engine::RoutineHandle _sinkingRoutine;
    std::vector<engine::Ref<ShipPart>> _middleParts;
};

}  // namespace game
