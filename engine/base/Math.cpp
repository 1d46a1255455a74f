/*
 * Vector, angle and rotation helpers that build on one another: LookRotation relies on Normalized,
 * Euler on AngleAxis, and RotateTowards on the quaternion Angle and Slerp. Degenerate input is
 * caught before it can divide by zero or leave the domain of acos and asin, and gives a plain
 * result such as a zero vector or no rotation.
 */
#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

template <class Vector>
Vector Direction(Vector vector) {
    const float length = glm::length(vector);
    return length > SHORTEST_DIRECTION ? vector / length : Vector(0);
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    // The centre moves as a point, while the extents add up the absolute axes. A box with extents
    // of 1, turned 45 degrees about Y, reaches 0.707 + 0.707 = 1.414 along X and Z.
    return {x * center.x + y * center.y + z * center.z + Vec3(matrix[3]),
            glm::abs(x) * extents.x + glm::abs(y) * extents.y + glm::abs(z) * extents.z};
}

Vec3 Normalized(Vec3 vector) {
    return Direction(vector);
}

Vec2 Normalized(Vec2 vector) {
    return Direction(vector);
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

float Angle(Quat a, Quat b) {
    // The dot product of unit quaternions is the cosine of half the angle. A quaternion and its
    // negative are the same rotation, so the sign is dropped.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f)));
}

float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return to > from ? from + maxStep : from - maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for zero matters when maxStep is negative, as the division would otherwise be by
    // zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: for x = 1 it gives 1 / 2.715 = 0.368.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = current - target;
    const Vec3 push = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    const Vec3 next = target + (change + push) * decay;
    // A positive product means that the step went past the target: from 0 towards 10, landing on
    // 11 gives 10 * 1. The result is then the target itself, at rest.
    if (glm::dot(target - current, next - target) <= 0) return next;
    velocity = Vec3(0);
    return target;
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinPitch = std::clamp(-m[2].y, -1.f, 1.f);
    Vec3 angles{std::asin(sinPitch), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, yaw and roll turn about the same axis and cannot be told apart,
    // so the whole turn goes to yaw.
    if (std::abs(sinPitch) > 0.99999f) angles = {angles.x, std::atan2(-m[0].z, m[0].x), 0};
    const auto wrap = [](float radians) {
        const float degrees = Repeat(glm::degrees(radians), 360);
        // A tiny negative angle plus 360 rounds to 360 itself as a float, which must read as 0.
        return degrees < 360 ? degrees : 0;
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NO_ROTATION;
    Vec3 x = Normalized(glm::cross(up, z));
    // When up is parallel to forward the cross product vanishes, so another axis, not close to
    // forward, stands in for up.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? FORWARD : UP, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat SlerpUnclamped(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quat Nlerp(Quat from, Quat to, float t) {
    // Negating keeps the rotation but makes the blend take the shorter way round.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(Lerp(from, to, t));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, this goes a third of the way. Equal rotations
    // return early, before a division by a zero angle.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Pose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
