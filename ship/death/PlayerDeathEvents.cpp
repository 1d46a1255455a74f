/*
 * Relays one ship's death through a static event, so that listeners need no reference to the ship,
 * and switches their objects after a delay.
 */
#include "ship/death/PlayerDeathEvents.h"

#include "ship/health/HealthSystem.h"

namespace game {

void PlayerDeathEventSender::Started() {
    health->OnDeath.Add(this, [] { onPlayerDied->Raise(); });
}

void PlayerDeathListener::Started() {
    PlayerDeathEventSender::onPlayerDied->Add(this, &PlayerDeathListener::OnPlayerDied);
}

void PlayerDeathListener::OnPlayerDied() {
    // Another death within the delay starts it afresh.
    _switch.Cancel();
    _switch = After(delay, [this] { SwitchObjects(); });
}

void PlayerDeathListener::SwitchObjects() {
    for (const auto& object : enableObjects) object->SetActive(true);
    // Runs last, so an object in both lists ends up off.
    for (const auto& object : disableObjects) object->SetActive(false);
}

}  // namespace game
