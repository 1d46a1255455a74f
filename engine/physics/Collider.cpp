/*
 * Builds the world shapes of colliders and answers overlap and closest-point questions about them.
 * Sphere tests go through ClosestPoint, and two boxes are compared by separating axes.
 */
#include "engine/physics/Collider.h"

namespace engine {
namespace {

float ReachAlong(const Shape& box, Vec3 axis) {
    // Half the length of the box's shadow on the axis: a unit cube turned by 45 degrees has
    // half-extents of 0.5 and reaches about 0.71.
    return glm::dot(glm::abs(axis * box.axes), box.extents);
}

bool BoxesOverlap(const Shape& a, const Shape& b) {
    const auto separates = [&](Vec3 axis) {
        // Nearly parallel edges give a cross product near zero, which is no direction to judge by.
        // Other axes need no unit length, since both sides scale alike.
        return glm::dot(axis, axis) > 1e-6f &&
               std::abs(glm::dot(b.center - a.center, axis)) > ReachAlong(a, axis) + ReachAlong(b, axis);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
        }
    }
    return true;
}

}  // namespace

Vec3 Shape::ClosestPoint(Vec3 point) const {
    if (isSphere) return MoveTowards(center, point, radius);
    const Vec3 local = (point - center) * axes;
    const Vec3 inside = glm::clamp(local, -extents, extents);
    // A point inside is returned as it came, without rounding from the round trip.
    return inside == local ? point : center + axes * inside;
}

bool Shape::Overlaps(const Shape& other) const {
    if (isSphere) return glm::distance(other.ClosestPoint(center), center) <= radius;
    // The swapped call lands in the sphere branch, so it ends there.
    return other.isSphere ? other.Overlaps(*this) : BoxesOverlap(*this, other);
}

Bounds Shape::WorldBounds() const {
    if (isSphere) return {center, Vec3(radius)};
    return {center, {ReachAlong(*this, RIGHT), ReachAlong(*this, UP), ReachAlong(*this, FORWARD)}};
}

Shape BoxCollider::WorldShape() const {
    return {Object().ToWorld(Center()), glm::mat3_cast(Object().Rotation()),
            glm::abs(_size * Object().WorldScale()) / 2.f};
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    // A sphere stays round: radius 0.5 under scale (1, 2, -3) becomes 1.5.
    return Shape::Sphere(Object().ToWorld(Center()), _radius * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
