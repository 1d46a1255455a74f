#include "presentation/markers/KeepInsideScreen.h"

#include <optional>

#include "engine/render/Camera.h"
#include "engine/ui/Element.h"
#include "presentation/markers/WorldUIManager.h"
#include "presentation/markers/WorldUIPointer.h"
#include "world/map/GlobalMapLogic.h"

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

/// The move that puts the body whole into the area, and then off the controls, each grown by the margin.
Vec2 PlaceFor(const Rect& body, const Rect& area, std::vector<Rect> controls, float margin) {
    const Vec2 inside{Shift(body.x, body.Max().x, area.x, area.Max().x),
                      Shift(body.y, body.Max().y, area.y, area.Max().y)};
    for (Rect& control : controls) control = control.Grown(margin);
    return inside + AwayFrom(controls, body.Moved(inside), area);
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

    std::vector<Rect> controls;
    for (const Rect& pixels : ClearOfMarkers::ShownRects()) controls.push_back(WorldUIManager::FromPixels(pixels));
    _body->SetAnchoredPosition(
        PlaceFor(body.Moved(at - body.Min()), WorldUIManager::ScreenRect().Grown(-_margin), controls, _margin));
}

void KeepSignInsideScreen::AfterFrame() {
    const Ref<Camera> camera = Camera::Main();
    SceneObject& canvas = *_body->Object().Parent();
    if (!WorldUIManager::IsInitialized() || !camera) return;
    if (GlobalMapLogic::Instance && GlobalMapLogic::Instance->IsEnable()) {
        if (!canvas.IsActiveSelf()) canvas.SetActive(true);
        return Slide(Vec2(0));
    }
    const Rect areaInPixels = WorldUIManager::ScreenRectInPixels();
    const Vec2 place = camera->WorldToScreen(Object().Position());
    const bool isShown = areaInPixels.Contains(place);
    if (canvas.IsActiveSelf() != isShown) canvas.SetActive(isShown);
    if (!isShown) return;

    // The canvas faces the camera, but its units need not be pixels.
    const auto toScreen = [&](Vec2 point) { return Vec2(camera->WorldToScreen(canvas.ToWorld(Vec3(point, 0)))); };
    const Vec2 origin = toScreen(Vec2(0));
    const glm::mat2 pixelsPerUnit{toScreen({1, 0}) - origin, toScreen({0, 1}) - origin};
    if (std::abs(glm::determinant(pixelsPerUnit)) < 1e-12f) return;

    // The body's rectangle in pixels, unslid and at its full size, whatever its own tweens do to its scale.
    const Rect local = _body->LocalRect();
    const Vec2 center = toScreen(Vec2(_body->Object().LocalPosition()) - _shift + local.Center());
    const Vec2 half = glm::abs(pixelsPerUnit[0]) * local.width / 2.f + glm::abs(pixelsPerUnit[1]) * local.height / 2.f;
    const Rect body = Rect::Between(center - half, center + half);

    const float inMarkerUnits = WorldUIManager::ScreenRect().width;
    const float margin = inMarkerUnits > 0 ? _margin * areaInPixels.width / inMarkerUnits : 0;
    const Vec2 move = PlaceFor(body, areaInPixels.Grown(-margin), ClearOfMarkers::ShownRects(), margin);
    Slide(glm::inverse(pixelsPerUnit) * move);
}

void KeepSignInsideScreen::Slide(Vec2 shift) {
    _body->SetAnchoredPosition(_body->AnchoredPosition() - _shift + shift);
    _shift = shift;
}

}  // namespace game
