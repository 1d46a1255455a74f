#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class PushScaleTween;

/// The bounce that things share.
struct BounceEffectDefaults {
    float _duration = 0.3f;
    bool _canBeInterrupted = true;
    engine::Ease _easeType = engine::Ease::OutBounce;
    engine::Vec3 _scaleChange{0.07f};

    float Duration() const { return _duration; }
    bool CanBeInterrupted() const { return _canBeInterrupted; }
    engine::Ease EaseType() const { return _easeType; }
    engine::Vec3 ScaleChange() const { return _scaleChange; }
};

/// Plays the shared bounce through the PushScaleTween on its object. Without either, it does nothing.
class BounceEffect : public engine::Component {
public:
    // Designer data
    engine::Asset<BounceEffectDefaults> _defaultsAsset;

    void Bounce();

private:
    void Created() override;
    void ApplyDefaults() const;

    engine::Ref<PushScaleTween> _curTween;
};

/// Shakes its object's scale, the same on every axis.
class BounceTween : public engine::Component {
public:
    // Designer data
    float _bounceDuration = 0.3f;
    float _strength = 0.1f;
    int _bounceCount = 1;
    float _bounceRandom = 0;
    engine::Ease _easing = engine::Ease::OutBounce;

    void Bounce();

private:
    engine::Tween _curTween;
};

}  // namespace game
