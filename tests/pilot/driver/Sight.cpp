/*
 * Tells what a player could see and touch, and what is present in the world. Both forms of SightOf
 * only choose the graphics they mean; SightOfAny gathers the visible ones and tests whether a
 * touch would get through. IsPresent and FindPresent also count objects that are switched off
 * along with their continent.
 */
#include "tests/pilot/driver/Sight.h"

#include "core/currency/CurrencyHolder.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "ship/health/HealthSystem.h"
#include "world/continents/ContinentMarker.h"

namespace pilot {

using namespace engine;

namespace {

bool ComesWithContinent(const SceneObject& object) {
    return std::ranges::any_of(AllPlaced<game::ContinentMarker>(), [&](const auto& marker) {
        // Only a marker that is inactive itself explains why its objects are off. Under an active
        // one they are off for some other reason.
        return !marker->IsActive() && std::ranges::count(marker->objects, &object, &Ref<SceneObject>::Get) > 0;
    });
}

/// Whether a touch at the pixel reaches the graphic's button, or, for a plain label, nothing lies over it.
bool Reaches(const ui::Graphic& graphic, Vec2 pixel) {
    const ui::PointerHandler* touched = ui::HandlerAt(pixel);
    // The nearest handler at or above the graphic must be the very one touched; another button on
    // top makes it covered.
    if (const auto* own = graphic.Object().GetInParents<ui::PointerHandler>()) return touched == own;
    const ui::Graphic* top = ui::GraphicAt(pixel);
    // A label also counts as uncovered under the joystick's touch area, or when the top graphic
    // belongs to an object that contains it.
    return !top || dynamic_cast<const ui::Joystick*>(touched) || graphic.Object().IsWithin(top->Object());
}

template <class Predicate>
Sighting SightOfAny(Predicate isWanted) {
    std::vector<const ui::Graphic*> wanted;
    ui::VisitVisibleGraphics([&](const ui::Graphic& graphic) {
        if (isWanted(graphic)) wanted.push_back(&graphic);
    });
    // Of a button and its caption, or a button and a heading that read the same, the button is meant.
    std::ranges::stable_partition(wanted, [](const ui::Graphic* graphic) {
        // The partition is stable, so within each group the graphics keep the order in which they
        // were visited.
        return graphic->Object().GetInParents<ui::PointerHandler>() != nullptr;
    });
    for (const ui::Graphic* graphic : wanted) {
        // Only the middle is tried, so a graphic covered just there counts as covered. The search
        // then goes on to the next match.
        const Vec2 middle = graphic->Element().ScreenRect().Center();
        if (Reaches(*graphic, middle)) return {true, middle};
    }
    // Visible without a pixel means covered; not visible means that nothing matched. Driver words
    // its failures by this difference.
    return {!wanted.empty()};
}

}  // namespace

int Coins() {
    return Ship().MoneyHolder().CurrencyCount();
}

int Crystals() {
    return Ship().CrystalsHolder().CurrencyCount();
}

bool IsSunk() {
    return Ship().HealthSystem().IsDead();
}

Shape AreaOf(const Component& zone) {
    return zone.Object().Require<Collider>().WorldShape();
}

bool IsPresent(const SceneObject& object) {
    if (object.IsActive()) return true;
    // Every ancestor up to the first active one must pass the same test. An inactive object
    // without a parent is not present.
    return (object.IsActiveSelf() || ComesWithContinent(object)) && object.Parent() && IsPresent(*object.Parent());
}

const SceneObject* FindPresent(std::string_view name) {
    if (const SceneObject* active = SceneObject::Find(name)) return active;
    for (const auto& marker : AllPlaced<game::ContinentMarker>()) {
        const SceneObject* hidden = marker->Object().FindBelow(name);
        // Only the first match below each marker is tested; if it is not present, the search moves
        // on to the next marker.
        if (hidden && IsPresent(*hidden)) return hidden;
    }
    return nullptr;
}

bool IsRefusedAdvert(std::string_view errorLine) {
    // The whole line must match, spelling included; any other error is counted by Driver.
    return errorLine == "Timer is nit ready";
}

Sighting SightOf(std::string_view name) {
    return SightOfAny([&](const ui::Graphic& graphic) {
        const auto* text = dynamic_cast<const ui::Text*>(&graphic);
        if (graphic.Object().Name() == name || (text && text->PlainValue() == name)) return true;
        // A button's own object often draws nothing but holds its face.
        const auto* handler = graphic.Object().GetInParents<ui::PointerHandler>();
        return handler && handler->Object().Name() == name;
    });
}

Sighting SightOf(const SceneObject& element) {
    return SightOfAny([&](const ui::Graphic& graphic) { return graphic.Object().IsWithin(element); });
}

}  // namespace pilot
