/*
 * Switches the ambient theme when something crosses a border collider or the ship enters or leaves
 * a camera zone. Both triggers go through ChangeTheme, which does nothing while there is no
 * AmbientSoundManager.
 */
#include "presentation/audio/ThemeTriggers.h"

#include "core/zones/PlayerTrigger.h"
#include "engine/physics/Collider.h"
#include "presentation/camera/NearCameraZone.h"

namespace game {

using namespace engine;

namespace {

void ChangeTheme(AmbientType type) {
    if (AmbientSoundManager::Instance) AmbientSoundManager::Instance->ChangeAmbientTypeTo(type);
}

}  // namespace

int AreaThemeTrigger::SideOf(const Collider& other) const {
    // An object 3 units ahead gives 1, one behind gives -1 and one exactly level gives 0. Entry
    // negates this, since whatever comes in from the front is heading backward.
    return int(glm::sign(glm::dot(other.Object().Position() - Object().Position(), Object().Forward())));
}

void AreaThemeTrigger::Cross(int direction) const {
    const auto pair = std::ranges::find(directionList, direction, &DirectionTypePair::Direction);
    ChangeTheme(direction != 0 && pair != directionList.end() ? pair->Type : AmbientType::None);
}

void AudioZoneTrigger::Started() {
    const auto* zone = Object().GetInChildren<NearCameraZone>(Search::IncludeInactive);
    if (!zone) return Destroy();
    const Ref<PlayerTrigger> playerTrigger = zone->ZonePlayerTrigger();
    playerTrigger->OnTriggerEnterEvent.Add(this, &AudioZoneTrigger::OnEnter);
    playerTrigger->OnTriggerExitEvent.Add(this, &AudioZoneTrigger::OnExit);
}

void AudioZoneTrigger::OnEnter() {
    if (!AmbientSoundManager::Instance) return;
    // Must be read before the change, or leaving could restore the zone's own theme.
    initialType = AmbientSoundManager::Instance->CurrentType();
    ChangeTheme(type);
}

void AudioZoneTrigger::OnExit() {
    ChangeTheme(initialType);
}

}  // namespace game
