#pragma once

#include "engine/scene/Singleton.h"

namespace engine {
class OutlineRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class ChangeScaleTween;

/// Runs the dissolve value of its object's renderer from a start to an end.
class CloudDisolveAnimation : public engine::Component {
public:
    static constexpr const char* SHADER_PROPERTY = "_disolveCoef";

    // Designer data
    float _disolveTime = 0;
    float _startValue = 0;
    float _endValue = 0;

    engine::Event<> OnCompleted;

    void PlayAnimation();
    void ResetAnimation();

private:
    void Created() override;
    engine::Routine Disolve();
    void SetCoef(float coef);

    engine::Ref<engine::OutlineRenderer> _renderer;
    float _disolveCoef = 0;
    float _animationTime = 0;
    float _speed = 0;
    engine::RoutineHandle _disolveRoutine;
};

/// The one stand-in that takes the shape of whichever cloud has just opened, and melts away.
class CloudDisolveEffect : public engine::Component {
public:
    static inline engine::Singleton<CloudDisolveEffect> Instance;

    // Designer data
    engine::Ref<engine::OutlineRenderer> _shapeController;
    engine::Ref<engine::SceneObject> _visualRoot;
    engine::Ref<ChangeScaleTween> _visualRootScaleTween;
    engine::Ref<CloudDisolveAnimation> _disolveAnimation;

    void PlayEffect(engine::Vec3 position, engine::Quat rotation, const engine::OutlineRenderer& cloudShape);

private:
    void Created() override;
};

/// The one burst of particles, moved to whichever cloud has just opened.
class CloudExplosionEffect : public engine::Component {
public:
    static inline engine::Singleton<CloudExplosionEffect> Instance;

    // Designer data
    engine::Ref<engine::ParticleSystem> _explosioneffect;

    void PlayEffect(engine::Vec3 position);

private:
    void Created() override { Instance.Claim(*this); }
};

}  // namespace game
