#pragma once

#include "engine/ui/Graphic.h"

namespace game {

class ImageAlphaTween;

/// A notice that there is no connection. It fades in, stays a moment and fades out, or goes when its button is tapped.
class InternetCheckWindow : public engine::Component {
public:
    // Designer data
    /// Real seconds.
    float duration = 2;
    engine::Ref<engine::ui::Image> blockImage;
    engine::Ref<ImageAlphaTween> enableTween;
    engine::Ref<ImageAlphaTween> disableTween;

    static inline engine::RunLocal<engine::Event<>> onShowWindow;

    static void Show() { onShowWindow->Raise(); }
    void Close();

private:
    void Created() override;
    void OnShow();
    engine::Routine ShowForAMoment();

    engine::RoutineHandle _showRoutine;
};

}  // namespace game
