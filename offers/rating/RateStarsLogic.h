#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Image;
}

namespace game {

class PushScaleTween;

/// One star of the rating window.
class StarUI : public engine::Component {
public:
    // Designer data
    /// The lit star, over its empty outline.
    engine::Ref<engine::ui::Image> _starImage;
    engine::Ref<PushScaleTween> _scaleTween;

    int StarIndex = 0;
    engine::Event<int> OnStarPressed;

    void OnPressed() { OnStarPressed.Raise(StarIndex); }
    void SetStarState(bool isEnabled);
    void PushStar();
};

/// The row of stars below its object, lit up to the one that was pressed last.
class RateStarsLogic : public engine::Component {
public:
    int Rating() const { return _curStarIndex + 1; }

    /// Takes the index of a star.
    void ChangeRating(int newRating);
    void SetStarsState(bool isEnabled);

private:
    void Created() override;

    std::vector<engine::Ref<StarUI>> _stars;
    int _curStarIndex = 0;
};

}  // namespace game
