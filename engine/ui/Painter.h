#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace engine::ui {

struct Inherited;

/// Turns the shapes, icons and letters of one graphic, given in its own space, into triangles.
class Painter {
public:
    /// Keeps the side of a line where `dot(normal, point) <= limit`.
    struct Cut {
        Vec2 normal;
        float limit;
    };

    Painter(DrawList& list, const SceneObject& object, const Inherited& inherited);

    /// A rounded rectangle, blurred over that far to either side of its edge.
    void Shape(const Rect& rect, float radius, Color color, float blur = 0);
    /// The rim inside the edge of a rounded rectangle.
    void Rim(const Rect& rect, float radius, float width, Color color);
    void Icon(const Rect& rect, const Sprite& sprite, Color color);
    /// `thickening` is a share of the size.
    void Letter(char32_t letter, Vec2 origin, float size, Color color, float thickening = 0);

    /// What is painted from now on is cut off at these lines.
    std::vector<Cut> cuts;

private:
    void RoundedField(const Rect& rect, float radius, float margin, Color color, Vec3 edges);
    void Quad(const Rect& rect, Vec2 uvAtMin, Vec2 uvAtMax, Color color, Vec3 edges);

    Atlas& _atlas;
    std::vector<FlatVertex>& _triangles;
    const Mat4& _pose;
    /// The size of a screen pixel in the graphic's space.
    float _pixel;
    float _alpha;
    std::vector<Cut> _maskCuts;
};

void PaintCanvases(DrawList& list);

}  // namespace engine::ui
