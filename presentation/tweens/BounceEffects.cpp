/*
 * Bounces an object's scale in two ways: BounceEffect copies shared settings into a PushScaleTween
 * and executes it, while BounceTween makes its own shake.
 */
#include "presentation/tweens/BounceEffects.h"

#include "engine/system/Application.h"
#include "presentation/tweens/ScaleTweens.h"

namespace game {

using namespace engine;

void BounceEffect::Bounce() {
    if (!_curTween || !_defaultsAsset) return;
    // In the editor the asset is copied again before a bounce, so edits to it take effect;
    // elsewhere the copy made in Created stands.
    if (Application->isEditor) ApplyDefaults();
    _curTween->Execute(true);
}

void BounceEffect::Created() {
    _curTween = Object().Get<PushScaleTween>();
    if (_curTween && _defaultsAsset) ApplyDefaults();
}

// Dereferences both the tween and the asset, so callers check them first.
void BounceEffect::ApplyDefaults() const {
    _curTween->_duration = _defaultsAsset->Duration();
    _curTween->_canBeInterrupted = _defaultsAsset->CanBeInterrupted();
    _curTween->_easeType = _defaultsAsset->EaseType();
    _curTween->_scaleChange = _defaultsAsset->ScaleChange();
}

void BounceTween::Bounce() {
    _curTween.Rewind();
    const tween::Shaking shaking{Vec3(_strength), _bounceCount, _bounceRandom, true, true};
    _curTween = tween::Shake(Object(), tween::Channel::Scale, _bounceDuration, shaking).SetEase(_easing);
}

}  // namespace game
