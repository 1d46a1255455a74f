#pragma once

#include "engine/ui/Text.h"
#include "presentation/tweens/AlphaTweens.h"

namespace content {

/// A tween that takes a label from one alpha to another. A fade-out lingers before it goes.
inline game::TextMeshAlphaTween& AddFade(engine::ui::Text& label, float from, float to, float seconds) {
    auto& fade = label.Object().Add<game::TextMeshAlphaTween>();
    fade._overrideAlphaAtStart = true;
    fade._startAlpha = from;
    fade._targetAlpha = to;
    fade._duration = seconds;
    fade._easeType = to < from ? engine::Ease::InQuart : engine::Ease::OutQuad;
    return fade;
}

}  // namespace content
