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

/// Swings with the given period, a fraction of the run, growing until it ends at 1.
float ElasticIn(float t, float period) {
    return -std::exp2(10 * t - 10) * std::sin((t - 1 - period / 4) * 2 * PI / period);
}

/// Dips below 0 before it rises, the deeper the greater `overshoot`.
float BackIn(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

constexpr float BACK_OVERSHOOT = 1.70158f;

struct Family {
    float (*in)(float);
    /// The In form whose halves, at twice the speed, make up the InOut form. That of Elastic swings more slowly,
    /// and that of Back dips deeper, than their own In forms.
    float (*halfOfInOut)(float) = in;
};

/// The In form of each family, in the order of Ease. The Out form is its reflection, and InOut is made of halves.
constexpr std::array<Family, 10> FAMILIES{{
    {[](float t) { return 1 - std::cos(t * PI / 2); }},
    {[](float t) { return t * t; }},
    {[](float t) { return t * t * t; }},
    {[](float t) { return t * t * t * t; }},
    {[](float t) { return t * t * t * t * t; }},
    {[](float t) { return std::exp2(10 * t - 10); }},
    {[](float t) { return 1 - std::sqrt(1 - t * t); }},
    {[](float t) { return ElasticIn(t, 0.3f); }, [](float t) { return ElasticIn(t, 0.45f); }},
    {[](float t) { return BackIn(t, BACK_OVERSHOOT); }, [](float t) { return BackIn(t, BACK_OVERSHOOT * 1.525f); }},
    {BounceIn},
}};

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
    const Family& family = FAMILIES[index / 3];
    if (index % 3 == 0) return family.in(progress);
    if (index % 3 == 1) return 1 - family.in(1 - progress);
    const auto half = family.halfOfInOut;
    return progress < 0.5f ? half(2 * progress) / 2 : 1 - half(2 - 2 * progress) / 2;
}

}  // namespace engine
