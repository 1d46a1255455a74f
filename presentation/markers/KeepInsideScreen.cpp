#include "presentation/markers/KeepInsideScreen.h"

#include <optional>

#include "engine/ui/Element.h"
#include "presentation/markers/WorldUIManager.h"
#include "presentation/markers/WorldUIPointer.h"

namespace game {

using namespace engine;

namespace {

/// How far a span must move to lie within the limits, or to be centred on them when it is the longer.
float Shift(float low, float high, float limitLow, float limitHigh) {
    if (high - low >= limitHigh - limitLow) return (limitLow + limitHigh - low - high) / 2;
    return std::max(limitLow - low, 0.f) + std::min(limitHigh - high, 0.f);
}

/// The shortest move, straight across or up or down, that takes the body off every control while keeping it in the
/// area; none when there is no such move.
Vec2 AwayFrom(const std::vector<Rect>& controls, const Rect& body, const Rect& area) {
    const auto isClear = [&](Vec2 move) {
        const Rect moved = body.Moved(move);
        return area.Holds(moved) && std::ranges::none_of(controls, [&](const Rect& c) { return c.Overlaps(moved); });
    };
    if (isClear(Vec2(0))) return Vec2(0);
    std::optional<Vec2> best;
    for (const Rect& control : controls) {
        for (const Vec2& move : {Vec2(control.Max().x - body.x, 0), Vec2(control.x - body.Max().x, 0),
                                 Vec2(0, control.Max().y - body.y), Vec2(0, control.y - body.Max().y)}) {
            if (isClear(move) && (!best || glm::length(move) < glm::length(*best))) best = move;
        }
    }
    return best.value_or(Vec2(0));
}

}  // namespace

void ClearOfMarkers::Created() {
    _element = Object().Require<ui::Element>();
    _all->emplace_back(*this);
}

std::vector<Rect> ClearOfMarkers::ShownRects() {
    std::erase(*_all, nullptr);
    std::vector<Rect> shown;
    for (const Ref<ClearOfMarkers>& each : *_all) {
        if (!each->IsActiveAndEnabled()) continue;
        const Rect rect = each->_element->ScreenRect();
        if (rect.width > 0 && rect.height > 0) shown.push_back(rect);
    }
    return shown;
}

void KeepInsideScreen::Created() {
    _body = Object().Require<ui::Element>();
}

void KeepInsideScreen::AfterFrame() {
    if (!WorldUIManager::IsInitialized()) return;
    // The body's own rectangle in the area, as it would lie over its anchor.
    const Rect body = _body->LocalRect();
    Vec2 at = Vec2(Object().LocalPosition()) - _body->AnchoredPosition() + body.Min();
    const SceneObject* link = Object().Parent();
    for (; link && !link->Get<WorldUIPointer>(); link = link->Parent()) at += Vec2(link->LocalPosition());
    if (!link) return;
    at += Vec2(link->LocalPosition());

    const Rect area = WorldUIManager::ScreenRect().Grown(-_margin);
    const Vec2 inside{Shift(at.x, at.x + body.width, area.x, area.Max().x),
                      Shift(at.y, at.y + body.height, area.y, area.Max().y)};
    std::vector<Rect> controls;
    for (const Rect& pixels : ClearOfMarkers::ShownRects()) {
        controls.push_back(WorldUIManager::FromPixels(pixels).Grown(_margin));
    }
    _body->SetAnchoredPosition(inside + AwayFrom(controls, body.Moved(at - body.Min() + inside), area));
}

}  // namespace game
