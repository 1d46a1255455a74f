#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animation.h"

namespace game {

/// Plays the clips of the Animation on its object by number.
class LegacyAnimationController : public engine::Component {
public:
    void PlayAnimation(int index);

private:
    void Created() override;

    engine::Ref<engine::Animation> anim;
    std::vector<std::string> clips;
};

}  // namespace game
