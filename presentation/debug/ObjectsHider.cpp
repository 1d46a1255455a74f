/*
 * Lets a developer toggle groups of scene objects by picking a group's name.
 */
#include "presentation/debug/ObjectsHider.h"

#include <array>

namespace game {

using namespace engine;

namespace {

// Must keep the order of ObjectsHider::ContentTypes: the selected index is cast to that type, and
// the type is used as an index here.
constexpr std::array CONTENT_TYPE_NAMES{"Europe",   "NorthAmerica", "SouthAmerica",
                                        "EU_Ports", "EU_Pirates",   "EU_Clouds"};

}  // namespace

void ObjectsHider::SwitchState() {
    for (const Ref<SceneObject>& object : objectsToHide) {
        // Each object is inverted by itself, so a mixed group stays mixed: on and off become off
        // and on.
        if (object) object->SetActive(!object->IsActiveSelf());
    }
}

void DebugObjectsHider::SwitchState() {
    if (!hiders) return Log::Info("Can't find ObjectsHider. Close and open window");
    const auto type = ObjectsHider::ContentTypes(resDropdown->Value());
    for (const Ref<ObjectsHider>& hider : *hiders) {
        // Only the first hider found with the type is switched.
        if (hider && hider->Type == type) return hider->SwitchState();
    }
    Log::Error("No hider type {} found", CONTENT_TYPE_NAMES.at(std::size_t(type)));
}

void DebugObjectsHider::Enabled() {
    if (!hiders) hiders = SceneObject::FindAll<ObjectsHider>(Search::IncludeInactive);
}

void DebugObjectsHider::Started() {
    resDropdown->SetOptions({CONTENT_TYPE_NAMES.begin(), CONTENT_TYPE_NAMES.end()});
}

}  // namespace game
