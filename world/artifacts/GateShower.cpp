/*
 * Reacts to artifact state changes with a camera shot and the player's arrow. The first component
 * waits for the game to load, subscribes to each artifact and, when a change leaves all of them
 * complete, switches the camera on for a while and then aims the arrow. The second aims the arrow
 * at every single completion and does not wait for loading.
 */
#include "world/artifacts/GateShower.h"

#include "core/startup/GameStateController.h"
#include "engine/render/Camera.h"
#include "ship/units/PlayerUnit.h"
#include "world/arrow/PlayerArrowHandler.h"

namespace game {

using namespace engine;

void GateShower::Started() {
    RunToCompletion([this] { return Listen(); });
}

Routine GateShower::Listen() {
    // State changes raised while the game loads go unheard, because the subscriptions are made
    // only afterwards.
    co_await Until(GameStateController::IsGameLoadCompletedFully);
    for (const auto& artifact : container->Artifacts()) artifact->onStateChanged.Add(this, &GateShower::OnStateChange);
}

void GateShower::OnStateChange() {
    if (AllCompleted()) Run(ShowGate());
}

bool GateShower::AllCompleted() const {
    return container->GetArtifactsCountByState(ArtifactState::Complete) == std::ssize(container->Artifacts());
}

Routine GateShower::ShowGate() {
    co_await Seconds(startDelay);
    cam->Object().SetActive(true);
    co_await Seconds(movementeDelay);
    cam->Object().SetActive(false);
    PlayerUnit::Instance->PlayerArrowHandler().SetTarget(target, true);
}

void PlayerArrowOnArtifactsComplete::Started() {
    for (const auto& artifact : container->Artifacts())
        artifact->onStateChanged.Add(this, &PlayerArrowOnArtifactsComplete::OnStateChange);
}

void PlayerArrowOnArtifactsComplete::OnStateChange(ArtifactState state) {
    if (state == ArtifactState::Complete) PlayerUnit::Instance->PlayerArrowHandler().SetTarget(target, true);
}

}  // namespace game
