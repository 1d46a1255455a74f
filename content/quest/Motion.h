#pragma once

#include "presentation/tweens/PositionTweens.h"
#include "presentation/tweens/RotationTweens.h"

namespace content {

/// Keeps an object going to and fro between where it is and that far off, taking `seconds` each way.
inline void AddSway(engine::SceneObject& object, engine::Vec3 reach, float seconds) {
    auto& sway = object.Add<game::ChangePositionLoopTween>();
    sway._targetPosition = object.LocalPosition() + reach;
    sway._loopType = engine::LoopType::Yoyo;
    sway._easeType = engine::Ease::InOutSine;
    sway._duration = seconds;
    sway._executeOnEnable = true;
}

/// Keeps an object turning clockwise about its upright axis.
inline void AddSpin(engine::SceneObject& object, float secondsPerTurn) {
    auto& spin = object.Add<game::RotationLoopTween>();
    spin._endValue = {0, 90, 0};
    spin._loopType = engine::LoopType::Incremental;
    spin._duration = secondsPerTurn / 4;
    spin._executeOnEnable = true;
}

}  // namespace content
