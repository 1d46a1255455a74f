#pragma once

#include <deque>

#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon along the path that its object has just taken.
class TrailRenderer : public Renderer {
public:
    // Designer data
    float seconds = 1;
    float startWidth = 1, endWidth = 0;
    /// At most this much wider than `startWidth` for each unit behind the object, so that a widening trail keeps its
    /// point when the object stops.
    float flare = 1;
    Color startColor = WHITE, endColor = CLEAR;
    /// How far the object moves between two points of the ribbon.
    float step = 4;
    /// Lies level, as a wake does, instead of facing the camera.
    bool isLevel = false;
    /// How opaque the middle is, against the edges. Below 1 it leaves two lines of foam.
    float middleOpacity = 1;

    bool isEmitting = true;

    void Clear() { _points.clear(); }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

private:
    struct Point {
        Vec3 position;
        double time;
        bool isShown;
    };

    void AfterFrame() override;
    void Disabled() override;

    /// The oldest first.
    std::deque<Point> _points;
};

}  // namespace engine
