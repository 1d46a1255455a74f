#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace game {

/// Keeps swapping a picture for a random one.
class SpriteRandomizer : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    bool _activateOnEnable = false;
    /// Changes a second.
    float _frequency = 1;
    std::vector<engine::Sprite> _sprites;

    void Activate();

private:
    void Enabled() override;
    engine::Routine Shuffle();

    engine::RoutineHandle _routine;
};

}  // namespace game
