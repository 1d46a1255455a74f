#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "ship/units/PlayerUnit.h"
#include "tests/support/Screens.h"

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
bool IsSunk();
/// The collider on the component's object.
engine::Shape AreaOf(const engine::Component& zone);

/// Whether it is there to be sailed to: it is active, or would be if its continent were shown.
bool IsPresent(const engine::SceneObject& object);
inline bool IsPresent(const engine::Component& component) {
    return component.IsSwitchedOn() && IsPresent(component.Object());
}

/// The first object of that name that is present, or null.
const engine::SceneObject* FindPresent(std::string_view name);

/// Every T that the world was built with, present or not. Searching the world is slow, so it is done once a run.
template <class T>
const std::vector<engine::Ref<T>>& AllPlaced() {
    static engine::RunLocal<std::vector<engine::Ref<T>>> all{
        [] { return engine::SceneObject::FindAll<T>(engine::Search::IncludeInactive); }};
    std::erase(*all, nullptr);
    return *all;
}

template <class T>
std::vector<engine::Ref<T>> AllPresent() {
    auto present = AllPlaced<T>();
    std::erase_if(present, [](const engine::Ref<T>& component) { return !IsPresent(*component); });
    return present;
}

/// The game logs an error for each interstitial that it holds back, although nothing is wrong.
bool IsRefusedAdvert(std::string_view errorLine);

using test::VisibleTexts;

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
