#include "presentation/markers/KeepInsideScreen.h"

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

}  // namespace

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
    const Vec2 shift{Shift(at.x, at.x + body.width, area.x, area.Max().x),
                     Shift(at.y, at.y + body.height, area.y, area.Max().y)};
    _body->SetAnchoredPosition(shift);
}

}  // namespace game
