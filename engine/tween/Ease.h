#pragma once

#include <cstdint>

namespace engine {

// clang-format off
enum class Ease : std::uint8_t {
    /// The default, which is OutQuad.
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    /// There, back and there again.
    Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

/// Exactly 0 at the start and 1 at the end; some eases overshoot between.
float Eased(Ease ease, float progress);

}  // namespace engine
