#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Text;
}

namespace game {

class MoveAnchoredTween;
class TextMeshAlphaTween;

/// Shows the profit of a sale in the text on its object. Totals that arrive within one showing are summed.
class ProfitView : public engine::Component {
public:
    // Designer data
    float enableDelay = 1;
    engine::Ref<TextMeshAlphaTween> enableTween;
    /// Played once the text has been shown.
    engine::Ref<TextMeshAlphaTween> animationTween;
    engine::Ref<MoveAnchoredTween> moveTween;
    /// For the scene's own wiring; not played here.
    engine::Ref<TextMeshAlphaTween> disableTween;
    engine::Color positiveProfit{0, 1, 0, 1};
    engine::Color negativeProfit{1, 0, 0, 1};

private:
    void Created() override;
    void OnStopSelling(int profit);
    engine::Routine Show();

    engine::RoutineHandle _showing;
    engine::Ref<engine::ui::Text> text;
    int totalProfit = 0;
};

}  // namespace game
