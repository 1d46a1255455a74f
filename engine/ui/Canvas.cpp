/*
 * Keeps a list of the enabled canvases and walks their object trees, handing the active graphics
 * to a visitor in drawing order. The canvases are sorted first; then each tree is walked from
 * parent to child with an Inherited state that is passed by value, so a group or mask affects its
 * own subtree and not its siblings.
 */
#include "engine/ui/Canvas.h"

#include "engine/system/Screen.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

RunLocal<std::vector<Canvas*>> enabled;

/// How far the children of a world canvas may reach beyond it, in its own units, and still be drawn.
constexpr float OVERHANG = 200;

const Canvas* Above(const Canvas& canvas) {
    const SceneObject* parent = canvas.Object().Parent();
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

void Inherit(const SceneObject& object, Inherited& state) {
    if (const auto* group = object.Get<Group>(); group && group->IsActiveAndEnabled()) {
        // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
        state.alpha *= group->alpha;
        state.blocksTouches &= group->blocksTouches;
    }
    if (object.Get<Mask>()) state.clip = object.Require<Element>().ScreenRect();
}

void Walk(const SceneObject& object, Inherited state, const Canvas::Visitor& visit) {
    Inherit(object, state);
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsActiveAndEnabled()) visit(*graphic, state);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        // A child with a canvas is left to that canvas's own entry in the list. While that canvas
        // is disabled, its subtree is not visited at all.
        if (child.IsActive() && !child.Get<Canvas>()) Walk(child, state, visit);
    }
}

}  // namespace

void Canvas::VisitGraphics(const Visitor& visit) {
    struct Shown {
        const Canvas* canvas;
        bool isOnScreen;
    };
    std::vector<Shown> shown;
    for (const Canvas* canvas : *enabled) {
        const bool isOnScreen = canvas->IsOnScreen();
        if (isOnScreen || canvas->IsVisible()) shown.push_back({canvas, isOnScreen});
    }
    // Of two world canvases, the more southerly one is in front.
    std::ranges::stable_sort(shown, {}, [](const Shown& each) {
        // False sorts before true, so world canvases come first and end up under the screen ones.
        // At equal sorting order, z positions of 5 and 2 give -5 and -2, so the canvas at 2 is
        // drawn later. Ties keep the order in which the canvases were enabled.
        return std::tuple(each.isOnScreen, each.canvas->sortingOrder,
                          each.isOnScreen ? 0 : -each.canvas->Object().Position().z);
    });
    for (const auto& [canvas, isOnScreen] : shown) {
        Inherited state{.isOnScreen = isOnScreen, .isBehindSolids = canvas->isBehindSolids};
        // The walk starts at the canvas itself, so the effects of groups and masks above it are
        // gathered here.
        for (const SceneObject* above = canvas->Object().Parent(); above; above = above->Parent())
            Inherit(*above, state);
        Walk(canvas->Object(), state, visit);
    }
}

bool Canvas::IsOnScreen() const {
    const Canvas* above = Above(*this);
    // The topmost canvas decides; the space of a nested one is ignored.
    return above ? above->IsOnScreen() : space == Space::Screen;
}

Bounds Canvas::WorldBounds() const {
    const Rect rect = Object().Require<Element>().LocalRect().Grown(OVERHANG);
    return Bounds{{rect.Center(), 0}, {rect.Size() / 2.f, 0}}.Transformed(Object().WorldMatrix());
}

void Canvas::Enabled() {
    Renderer::Enabled();
    enabled->push_back(this);
    if (space != Space::Screen || Above(*this)) return;
    Screen::OnResized->Add(this, &Canvas::FitScreen);
    FitScreen();
}

void Canvas::Disabled() {
    Renderer::Disabled();
    std::erase(*enabled, this);
    Screen::OnResized->RemoveAll(this);
}

void Canvas::FitScreen() {
    const Vec2 ratio = Screen::Size() / referenceSize;
    const float scale = std::min(ratio.x, ratio.y);
    // A screen of 540 by 1200 with a reference of 1080 by 2160 has ratios 0.5 and 0.56. The
    // smaller becomes the scale, and the element gets 1080 by 2400 units, which fill the screen
    // exactly once scaled.
    Object().Require<Element>().Place(CENTER, Screen::Size() / 2.f, Screen::Size() / scale);
    Object().SetLocalScale(Vec3(scale));
}

}  // namespace engine::ui
