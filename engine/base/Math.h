#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: +X east, +Y up, +Z north and forward. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

/// An axis-aligned rectangle from its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() / 2.f; }
    Rect Grown(float margin) const { return Between(Min() - margin, Max() + margin); }
    Rect Grown(Vec2 margin) const { return Between(Min() - margin, Max() + margin); }
    Rect Moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
    /// Half-open: the upper and right edges are outside.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    /// All of it, edges included.
    bool Holds(const Rect& o) const { return o.x >= x && o.y >= y && o.Max().x <= Max().x && o.Max().y <= Max().y; }
    bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }
    /// The smallest axis-aligned box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
    bool Overlaps(const Bounds& o) const {
        const Vec3 gap = glm::abs(center - o.center) - extents - o.extents;
        return gap.x <= 0 && gap.z <= 0 && gap.y <= 0;
    }
};

/// A point seen from above, as (X, Z).
inline Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}
/// The inverse of Flat.
inline Vec3 AtHeight(Vec2 point, float y = 0) {
    return {point.x, y, point.y};
}

/// NaN counts as 0.
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.f) : 0;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}
/// Repeat for a value that keeps growing, such as the clock: it is wrapped in double and only then becomes a float, so
/// that what it drives moves as finely after a month as in the first minute, and goes round without a jump.
inline float RepeatToFloat(double value, double length) {
    const double repeated = std::fmod(value, length);
    return float(repeated < 0 ? repeated + length : repeated);
}

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);
/// The unsigned angle between two vectors; 0 when either has no length.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// One step of critically damped smoothing, which never overshoots.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// The rotation that applies Z, then X, then Y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
inline Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}
/// No rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
Quat SlerpUnclamped(Quat from, Quat to, float t);
inline Quat Slerp(Quat from, Quat to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}
Quat Nlerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 Pose(Vec3 position, Quat rotation = NO_ROTATION, Vec3 scale = Vec3(1));

}  // namespace engine
