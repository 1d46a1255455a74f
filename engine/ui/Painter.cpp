/*
 * Turns shapes, icons and letters into clipped triangles in the draw list. PaintCanvases makes a
 * fresh Painter for each graphic that is not fully transparent, so the cuts of one do not reach
 * the next. The drawing methods all end in Quad, which fades the quad, cuts it in the graphic's
 * own space and only then moves it by the pose. Round edges and letters come from fields in the
 * atlas, and the edge numbers on each vertex say where in the field the edge lies and how steeply
 * it fades.
 */
#include "engine/ui/Painter.h"

#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

/// A convex piece of a quad. Each corner is its position, then its texture coordinates.
struct Piece {
    // A quad has four corners and a cut adds at most one to a convex piece, so there is room for
    // twelve cuts, the mask's four included. Beyond that, `at` throws.
    std::array<Vec4, 16> corners;
    std::size_t count = 0;

    // Walks round the outline, keeping corners within the line and adding a point where an edge
    // crosses it. Texture coordinates are interpolated with the position: from -1 to 3 beyond the
    // line, the crossing lies at -1 / (-1 - 3) = 0.25.
    Piece CutBy(const Painter::Cut& cut) const {
        Piece kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec4 from = corners[i], to = corners[(i + 1) % count];
            const float fromBeyond = glm::dot(cut.normal, Vec2(from)) - cut.limit;
            const float toBeyond = glm::dot(cut.normal, Vec2(to)) - cut.limit;
            if (fromBeyond <= 0) kept.corners.at(kept.count++) = from;
            // A corner exactly on the line makes the product 0, so it is kept once and not added
            // again as a crossing.
            if (fromBeyond * toBeyond < 0)
                kept.corners.at(kept.count++) = Lerp(from, to, fromBeyond / (fromBeyond - toBeyond));
        }
        return kept;
    }
};

}  // namespace

// At a scale of 2 on the screen, _pixel is 0.5 units. The lower limit keeps it finite for an
// object scaled to 0.
Painter::Painter(DrawList& list, const SceneObject& object, const Inherited& inherited)
    : _atlas(list.atlas),
      _triangles(inherited.isOnScreen       ? list.onScreen
                 : inherited.isBehindSolids ? list.inWorld
                                            : list.overWorld),
      _pose(object.WorldMatrix()),
      _pixel(1 / std::max(glm::length(Vec3(_pose[0])) * (inherited.isOnScreen ? 1 : list.pixelsPerUnit), 1e-4f)),
      _alpha(inherited.alpha) {
    if (!inherited.clip || !inherited.isOnScreen) return;
    const Vec2 min = object.ToLocal({inherited.clip->Min(), 0});
    const Vec2 max = object.ToLocal({inherited.clip->Max(), 0});
    // The lower sides are written with negated normals, since -x <= -min.x means x >= min.x.
    _maskCuts = {{{-1, 0}, -min.x}, {{0, -1}, -min.y}, {{1, 0}, max.x}, {{0, 1}, max.y}};
}

void Painter::Shape(const Rect& rect, float radius, Color color, float blur) {
    if (rect.width <= 0 || rect.height <= 0) return;
    if (radius <= 0 && blur <= 0) return Quad(rect, Atlas::SOLID_UV, Atlas::SOLID_UV, color, FlatVertex::PLAIN);
    const float fade = std::max(blur, _pixel / 2);
    // The radius has to hold the whole fade, but half a side is the most that two corners can
    // share: a radius of 30 on a 100 by 40 rectangle becomes 20.
    radius = std::min({std::max(radius, fade), rect.width / 2, rect.height / 2});
    RoundedField(rect, radius, std::min(fade, radius), color,
                 {0.5f, FlatVertex::PLAIN.y, std::max(radius / fade, 1.f)});
}

void Painter::Rim(const Rect& rect, float radius, float width, Color color) {
    if (rect.width <= 0 || rect.height <= 0) return;
    radius = std::min({std::max(radius, width + _pixel), rect.width / 2, rect.height / 2});
    // The field gains a half over one radius, so a rim 2 wide at radius 10 lies between 0.5 and
    // 0.6.
    RoundedField(rect, radius, std::min(_pixel / 2, radius), color,
                 {0.5f, 0.5f + width / radius / 2, 2 * radius / _pixel});
}

void Painter::Icon(const Rect& rect, const Sprite& sprite, Color color) {
    const float side = std::min(rect.width, rect.height);
    if (side <= 0 || color.a <= 0) return;
    const Rect uv = _atlas.Icon(sprite, side / _pixel);
    Quad(Rect::Between(rect.Center() - side / 2, rect.Center() + side / 2), {uv.x, uv.Max().y}, {uv.Max().x, uv.y},
         color, FlatVertex::PLAIN);
}

void Painter::Letter(char32_t letter, Vec2 origin, float size, Color color, float thickening) {
    const Atlas::Glyph& glyph = _atlas.Letter(letter);
    if (glyph.rect.width <= 0) return;
    const float steepness = std::max(2 * Font::FIELD_REACH * size / _pixel, 1.f);
    // However thick the letter, its rim has to fade out inside the field.
    const float edge = std::max(0.5f - thickening / (2 * Font::FIELD_REACH), 0.5f / steepness + 0.02f);
    Quad(Rect::Between(origin + glyph.rect.Min() * size, origin + glyph.rect.Max() * size),
         {glyph.uv.x, glyph.uv.Max().y}, {glyph.uv.Max().x, glyph.uv.y}, color, {edge, FlatVertex::PLAIN.y, steepness});
}

/// The disc's field, pulled apart into nine slices.
void Painter::RoundedField(const Rect& rect, float radius, float margin, Color color, Vec3 edges) {
    // With a width of 100, a radius of 10 and a margin of 1, the stops are -1, 10, 90 and 101. The
    // middle slices stay on the disc's centre line, so only the corners curve; when the radius is
    // half a side they are empty and Quad drops them.
    const std::array stops{rect.Min() - margin, rect.Min() + radius, rect.Max() - radius, rect.Max() + margin};
    const float reach = Atlas::DISC_RADIUS * (radius + margin) / radius;
    const std::array offsets{-reach, 0.f, 0.f, reach};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            Quad(Rect::Between({stops[column].x, stops[row].y}, {stops[column + 1].x, stops[row + 1].y}),
                 Atlas::DISC_CENTER + Vec2(offsets[column], offsets[row]),
                 Atlas::DISC_CENTER + Vec2(offsets[column + 1], offsets[row + 1]), color, edges);
        }
    }
}

void Painter::Quad(const Rect& rect, Vec2 uvAtMin, Vec2 uvAtMax, Color color, Vec3 edges) {
    color.a *= _alpha;
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    const Vec2 min = rect.Min(), max = rect.Max();
    Piece piece{{Vec4(min, uvAtMin), Vec4(min.x, max.y, uvAtMin.x, uvAtMax.y), Vec4(max, uvAtMax),
                 Vec4(max.x, min.y, uvAtMax.x, uvAtMin.y)},
                4};
    for (const Cut& cut : cuts) piece = piece.CutBy(cut);
    for (const Cut& cut : _maskCuts) piece = piece.CutBy(cut);

    const PackedColor packed = Pack(color);
    // A fan from the first corner covers a convex piece. Fewer than three corners, as after a cut
    // that removes everything, give no triangle.
    for (std::size_t next = 2; next < piece.count; ++next) {
        for (const Vec4& corner : {piece.corners[0], piece.corners[next - 1], piece.corners[next]}) {
            _triangles.push_back({Vec3(_pose * Vec4(corner.x, corner.y, 0, 1)), {corner.z, corner.w}, packed, edges});
        }
    }
}

void PaintCanvases(DrawList& list) {
    Canvas::VisitGraphics([&](const Graphic& graphic, const Inherited& inherited) {
        if (inherited.alpha <= 0 || graphic.color.a <= 0) return;
        Painter painter(list, graphic.Object(), inherited);
        Guarded("painting", [&] { graphic.Paint(painter, graphic.Element().LocalRect()); });
    });
}

}  // namespace engine::ui
