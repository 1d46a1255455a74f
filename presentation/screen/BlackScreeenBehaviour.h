#pragma once

#include "engine/scene/Component.h"

namespace game {

class ImageAlphaTween;

/// Fades the game in once it has loaded, and dips to black over a revival or a teleport.
class BlackScreeenBehaviour : public engine::Component {
public:
    // Designer data
    engine::Ref<ImageAlphaTween> _alphaEnableTween;
    engine::Ref<ImageAlphaTween> _alphaDisableTween;

    /// Fades to black and back. Does nothing when there is no black screen.
    static void ShowBlackScreen();

private:
    void Started() override;
    engine::Routine RevealWhenLoaded();

    static inline engine::RunLocal<engine::Ref<ImageAlphaTween>> _enableTween;
};

}  // namespace game
