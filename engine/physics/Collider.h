#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A collider as it stands in the world: a turned box, or a sphere.
struct Shape {
    Vec3 center{0};
    glm::mat3 axes{1};
    /// Half the size of a box along its axes.
    Vec3 extents{0};
    /// Of a sphere; 0 for a box.
    float radius = 0;
    bool isSphere = false;

    static Shape Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius, .isSphere = true}; }
    Vec3 ClosestPoint(Vec3 point) const;
    bool Overlaps(const Shape& other) const;
    Bounds WorldBounds() const;
};

/// A volume on its object's layer. Nothing bounces off it: it is found by queries and reports contacts.
class Collider : public Component {
public:
    // Designer data
    /// Contacts are looked for around bodies only: set this on ships and shells, not on zones and coasts.
    bool isBody = false;

    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { Reshape(_center, center); }
    bool HasTag(std::string_view tag) const { return Object().Tag() == tag; }

    virtual Shape WorldShape() const = 0;
    /// A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const { return WorldShape().ClosestPoint(point); }

protected:
    void Enabled() override;
    void Disabled() override;
    void Moved() override;

    template <class Value>
    void Reshape(Value& field, Value value) {
        field = value;
        Moved();
    }

private:
    friend class PhysicsWorld;

    Vec3 _center{0};
    int _layer = -1;
    std::size_t _slot = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { Reshape(_size, size); }
    Shape WorldShape() const override;

private:
    Vec3 _size{1};
};

class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }
    Shape WorldShape() const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
