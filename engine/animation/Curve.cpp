/*
 * Interpolates between keys with a cubic that follows each key's slope. Evaluate folds a wrapping
 * time into the key range, then finds the keys on either side; outside the range the end value
 * holds.
 */
#include "engine/animation/Curve.h"

#include "engine/base/Math.h"

namespace engine {

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    return Through({{fromTime, fromValue}, {toTime, toValue}});
}

Curve Curve::Through(std::initializer_list<Key> keys, Wrap wrap) {
    Curve curve{keys, wrap};
    for (std::size_t i = 0; i < curve.keys.size(); ++i) {
        const Key& before = curve.keys[i == 0 ? 0 : i - 1];
        const Key& after = curve.keys[std::min(i + 1, curve.keys.size() - 1)];
        // The slope runs from neighbour to neighbour: for values 0, 2, 2 at times 0, 1, 2 the
        // middle key gets 1, and the first, standing in for its missing neighbour, gets 2.
        if (after.time > before.time) curve.keys[i].slope = (after.value - before.value) / (after.time - before.time);
    }
    return curve;
}

float Curve::Evaluate(double time) const {
    if (keys.empty()) return 0;
    const float start = keys.front().time;
    const float length = keys.back().time - start;
    auto at = float(time);
    if (wrap == Wrap::Loop && length > 0) at = start + RepeatToFloat(time - start, length);
    if (wrap == Wrap::PingPong && length > 0) at = start + PingPong(RepeatToFloat(time - start, 2 * length), length);

    // Finds the first key strictly later than the time, so span is above zero even where two keys
    // share a time.
    const auto next = std::ranges::upper_bound(keys, at, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& a = *std::prev(next);
    const Key& b = *next;
    const float span = b.time - a.time;
    const float t = (at - a.time) / span;
    return LerpUnclamped(a.value, b.value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (a.slope * (1 - t) - b.slope * t);
}

}  // namespace engine
