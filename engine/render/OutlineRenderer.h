#pragma once

#include "engine/render/Polygon.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Base of the renderers that fill a closed outline of (X, Z) points, in the space of their object.
class OutlineRenderer : public MeshRenderer {
public:
    const polygon::Outline& Points() const { return _points; }
    void SetPoints(polygon::Outline points) {
        _points = std::move(points);
        Reshaped();
    }

protected:
    virtual void Reshaped() {}

private:
    polygon::Outline _points;
};

}  // namespace engine
