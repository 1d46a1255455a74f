/*
 * Fades start from the alpha the target has when FadeTo is called. The image and text components
 * pass a direction to Fade, which picks the goal; the sprite component has a single target alpha
 * and calls FadeTo itself.
 */
#include "presentation/tweens/AlphaTweens.h"

#include "engine/ui/Text.h"

namespace game {

using namespace engine;

namespace {

Tween FadeTo(auto& coloured, float alpha, float duration) {
    return tween::Value(coloured, coloured.color.a, alpha, duration, [&coloured](float a) { coloured.color.a = a; });
}

}  // namespace

Tween AlphaTween::Fade(ui::Graphic& graphic, bool straight, float endAlpha) const {
    // This has to precede FadeTo, which takes the current alpha as its start. With alphas 0 and 1,
    // a backward run jumps to 1 and fades to 0.
    if (_overrideAlphaAtStart) graphic.color.a = Origin(straight, _startAlpha, endAlpha);
    return FadeTo(graphic, Goal(straight, _startAlpha, endAlpha), _duration);
}

void ImageAlphaTween::Enabled() {
    if (_executeOnEnable) Execute(true);
}

Tween ImageAlphaTween::Animate(bool straight) {
    return Fade(Object().Require<ui::Image>(), straight, _endAlpha);
}

void TextMeshAlphaTween::Enabled() {
    if (_playOnEnable) Execute(true);
}

Tween TextMeshAlphaTween::Animate(bool straight) {
    return Fade(Object().Require<ui::Text>(), straight, _targetAlpha);
}

void SpriteAlphaTween::TweenAlpha() {
    _curTween.Rewind();
    _curTween = FadeTo(*_targetSprite, _targetAlpha, _duration).SetEase(_easingType).OnComplete(this, [this] {
        OnCompleted.Raise();
    });
}

}  // namespace game
