#pragma once

#include "engine/scene/Component.h"

namespace game {

class ChangeScaleTween;
class ImageAlphaTween;
class RateStarsLogic;

/// Asks for stars, and sends a pleased player to the store. No interstitial comes while it is open or shortly after.
class RateApplicationWindow : public engine::Component {
public:
    // Designer data
    engine::Ref<ImageAlphaTween> _blackScreenEnableTween;
    engine::Ref<ChangeScaleTween> _windowEnableTween;
    engine::Ref<RateStarsLogic> _rateStarsLogic;

    /// Does nothing while it is open or closing.
    void ShowWindow();
    void CloseWindow();
    void ApplyRate();

private:
    void Created() override;
    engine::Routine Close();
    bool IsOpen() const { return _isShown && !_closeRoutine; }

    bool _isShown = false;
    engine::RoutineHandle _closeRoutine;
};

}  // namespace game
