/*
 * Paints an image as a shadow, then a sprite or a shape with its rim, once for each convex region
 * of the filled part. A region is a set of cuts, handed to the painter before drawing.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Painter.h"

namespace engine::ui {
namespace {

using Region = std::vector<Painter::Cut>;

/// The convex regions that together make the filled part.
std::vector<Region> FilledRegions(const Rect& rect, Image::Fill fill, float amount) {
    // A single region without cuts shows everything, while the empty list below paints nothing.
    if (fill == Image::Fill::None || amount >= 1) return {Region()};
    if (amount <= 0) return {};
    if (fill == Image::Fill::Horizontal) return {Region{{{1, 0}, rect.x + rect.width * amount}}};
    if (fill == Image::Fill::Vertical) return {Region{{{0, 1}, rect.y + rect.height * amount}}};

    const auto throughCenter = [&](Vec2 normal) { return Painter::Cut{normal, glm::dot(normal, rect.Center())}; };
    // A cut keeps the side its normal points away from. At 0.25 the normal is (0, -1), which keeps
    // the upper half, and with the right half that leaves the top right quarter. Past 0.5 the part
    // is no longer convex, so the whole right half and a piece of the left become separate
    // regions.
    const Painter::Cut hand = throughCenter({std::cos(2 * PI * amount), -std::sin(2 * PI * amount)});
    const Painter::Cut rightHalf = throughCenter({-1, 0});
    if (amount <= 0.5f) return {Region{rightHalf, hand}};
    return {Region{rightHalf}, Region{throughCenter({1, 0}), hand}};
}

}  // namespace

void Image::Paint(Painter& painter, const Rect& rect) const {
    const auto faded = [this](Color other) { return WithAlpha(other, other.a * color.a); };
    for (Region& region : FilledRegions(rect, fill, fillAmount)) {
        painter.cuts = std::move(region);
        const Rect shadow = Rect::Between(rect.Min() + shadowOffset, rect.Max() + shadowOffset);
        if (sprite) {
            painter.Icon(shadow, sprite, faded(shadowColor));
            painter.Icon(rect, sprite, color);
            continue;
        }
        painter.Shape(shadow, cornerRadius, faded(shadowColor), shadowBlur);
        // The fill stops under the rim, or it would show as a fringe around it.
        painter.Shape(rect.Grown(-borderWidth / 2), cornerRadius - borderWidth / 2, color);
        if (borderWidth > 0) painter.Rim(rect, cornerRadius, borderWidth, borderColor);
    }
}

}  // namespace engine::ui
