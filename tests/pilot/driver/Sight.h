#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "ship/units/PlayerUnit.h"

/// What the pilot sees of the game. Looking changes nothing.
namespace pilot {

inline game::PlayerUnit& Ship() {
    return *game::PlayerUnit::Instance;
}
inline engine::Vec2 PlaceOf(const engine::Component& component) {
    return engine::Flat(component.Object().Position());
}
int Coins();
int Crystals();
/// The collider on the component's object.
engine::Shape AreaOf(const engine::Component& zone);

/// Tells what is there to be sailed to: whatever is active, or would be if its continent were shown.
class Presence {
public:
    Presence();

    bool Has(const engine::SceneObject& object) const;
    bool Has(const engine::Component& component) const { return component.IsSwitchedOn() && Has(component.Object()); }

    template <class T>
    std::vector<engine::Ref<T>> All() const {
        auto all = engine::SceneObject::FindAll<T>(engine::Search::IncludeInactive);
        std::erase_if(all, [this](const engine::Ref<T>& component) { return !Has(*component); });
        return all;
    }

private:
    std::vector<engine::Ref<engine::SceneObject>> _continentObjects;
};

/// The game logs an error for each interstitial that it holds back, although nothing is wrong.
bool IsRefusedAdvert(std::string_view errorLine);

/// Every text in view, without markup, in the order drawn.
std::vector<std::string> VisibleTexts();

/// Where a screen element can be touched.
struct Sighting {
    bool isVisible = false;
    /// Empty when it is hidden or covered.
    std::optional<engine::Vec2> pixel;
};
/// By the name of its object, or by its text.
Sighting SightOf(std::string_view name);
Sighting SightOf(const engine::SceneObject& element);

}  // namespace pilot
