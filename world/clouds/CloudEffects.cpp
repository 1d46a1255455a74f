/*
 * Plays the visuals of an opening cloud at the place it is given. The dissolve effect copies the
 * cloud's outline points to its own shape, shows it, and starts a scale tween and a dissolve
 * animation, which moves a shader value forward frame by frame and then raises its completion
 * event. The particle burst is separate and needs only a position.
 */
#include "world/clouds/CloudEffects.h"

#include "engine/render/OutlineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/tweens/ScaleTweens.h"

namespace game {

using namespace engine;

void CloudDisolveAnimation::PlayAnimation() {
    // A run still in progress is stopped first, or two routines would advance the same value.
    _disolveRoutine.Cancel();
    ResetAnimation();
    if (Object().IsActive()) _disolveRoutine = Run(Disolve());
}

void CloudDisolveAnimation::ResetAnimation() {
    _animationTime = 0;
    SetCoef(_startValue);
}

void CloudDisolveAnimation::Created() {
    _renderer = Object().Get<OutlineRenderer>();
    // Change of the shader value per second: from 0 to 1 in 2 seconds gives 0.5.
    _speed = (_endValue - _startValue) / _disolveTime;
}

Routine CloudDisolveAnimation::Disolve() {
    while (_disolveCoef < _endValue && _animationTime < _disolveTime) {
        co_await EndOfFrame();
        _animationTime += Time::SmoothDelta();
        SetCoef(_disolveCoef + _speed * Time::SmoothDelta());
    }
    OnCompleted.Raise();
    _disolveRoutine = {};
}

void CloudDisolveAnimation::SetCoef(float coef) {
    _disolveCoef = coef;
    if (_renderer) _renderer->properties.SetFloat(SHADER_PROPERTY, coef);
}

void CloudDisolveEffect::PlayEffect(Vec3 position, Quat rotation, const OutlineRenderer& cloudShape) {
    _visualRoot->SetLocalScale(Vec3(1)).SetPosition(position).SetRotation(rotation);
    _shapeController->SetPoints(cloudShape.Points());
    _visualRoot->SetActive(true);
    _visualRootScaleTween->Execute(true);
    _disolveAnimation->PlayAnimation();
}

void CloudDisolveEffect::Created() {
    if (Instance.Claim(*this)) _visualRoot->SetActive(false);
}

void CloudExplosionEffect::PlayEffect(Vec3 position) {
    if (!_explosioneffect) return Log::Warning("Cloud explosion particles are missing!");
    _explosioneffect->Stop();
    _explosioneffect->Object().SetPosition(position);
    _explosioneffect->Play();
}

}  // namespace game
