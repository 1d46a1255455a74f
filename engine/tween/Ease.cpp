#include "engine/tween/Ease.h"

#include <array>

#include "engine/base/Math.h"

namespace engine {
namespace {

float BounceIn(float t) {
    const float u = 1 - t;
    const auto hop = [u](float middle, float floor) {
        return 1 - floor - 7.5625f * (u - middle / 2.75f) * (u - middle / 2.75f);
    };
    if (u < 1 / 2.75f) return hop(0, 0);
    if (u < 2 / 2.75f) return hop(1.5f, 0.75f);
    return u < 2.5f / 2.75f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

/// The In form of each family, in the order of Ease. The other two forms are its reflections.
constexpr std::array<float (*)(float), 10> IN_FORMS{
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * PI / 3); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    BounceIn,
};

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;
    if (ease == Ease::Unset) ease = Ease::OutQuad;
    if (ease >= Ease::Flash) {
        constexpr std::array EACH_PASS{Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad};
        return Eased(EACH_PASS[std::size_t(ease) - std::size_t(Ease::Flash)], PingPong(3 * progress, 1));
    }

    const std::size_t index = std::size_t(ease) - std::size_t(Ease::InSine);
    const auto in = IN_FORMS[index / 3];
    if (index % 3 == 0) return in(progress);
    if (index % 3 == 1) return 1 - in(1 - progress);
    return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
}

}  // namespace engine
