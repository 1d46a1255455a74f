#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "presentation/tweens/TweenBase.h"

namespace game {

/// A tween of the alpha of an image or text.
class AlphaTween : public GuardedTween {
public:
    // Designer data
    bool _overrideAlphaAtStart = false;
    float _startAlpha = 0;

protected:
    engine::Tween Fade(engine::ui::Graphic& graphic, bool straight, float endAlpha) const;
};

/// Fades the image on its object.
class ImageAlphaTween : public AlphaTween {
public:
    // Designer data
    float _endAlpha = 0;
    bool _executeOnEnable = false;

private:
    void Enabled() override;
    engine::Tween Animate(bool straight) override;
};

/// Fades the text on its object, on a world canvas.
class TextMeshAlphaTween : public AlphaTween {
public:
    // Designer data
    float _targetAlpha = 0;
    bool _playOnEnable = false;

private:
    void Enabled() override;
    engine::Tween Animate(bool straight) override;
};

/// Fades the text on its object, on the screen.
class TextMeshUGUIAlphaTween : public TextMeshAlphaTween {};

/// Fades a picture in the world.
class SpriteAlphaTween : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::SpriteRenderer> _targetSprite;
    float _duration = 0;
    float _targetAlpha = 0;
    engine::Ease _easingType = engine::Ease::Unset;

    engine::Event<> OnCompleted;

    void TweenAlpha();

private:
    engine::Tween _curTween;
};

}  // namespace game
