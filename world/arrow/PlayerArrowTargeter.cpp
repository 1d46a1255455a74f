/*
 * Points the ship's arrow at the marker whose artifact id equals that of the holder. ApplyTarget
 * finds the marker on first use, keeps its object in _target and hands it to the ship's arrow.
 * TryLoadTarget does the same after a load, if the holder's artifact is the one aboard.
 */
#include "world/arrow/PlayerArrowTargeter.h"

#include "core/startup/GameStateController.h"
#include "core/zones/PlayerTrigger.h"
#include "ship/units/PlayerUnit.h"
#include "world/arrow/PlayerArrowHandler.h"
#include "world/artifacts/ArtifactData.h"
#include "world/artifacts/ArtifactHolders.h"

namespace game {

using namespace engine;

void PlayerArrowTargeter::Created() {
    _playerTrigger->OnTriggerEnterEvent.Add(this, &PlayerArrowTargeter::GetPlayer);
}

void PlayerArrowTargeter::Started() {
    RunToCompletion([this] { return TryLoadTarget(); });
}

Routine PlayerArrowTargeter::TryLoadTarget() {
    co_await Until(GameStateController::IsGameLoadCompletedFully);
    const ArtifactData* aboard = _artifactHolder->ArtifactContainer().GetArtifactDataByState(ArtifactState::Ship);
    // With several artifacts aboard, the first in the container's order decides, so targeters of
    // the others leave the arrow alone.
    if (aboard && aboard->Id() == _artifactHolder->ArtifactId()) ApplyTarget(true);
}

void PlayerArrowTargeter::GetPlayer(PlayerUnit& unit) {
    _unit = unit;
}

void PlayerArrowTargeter::ApplyTarget(bool autoDisable) {
    // After a restart the ship may not have entered the trigger yet, so GetPlayer has stored
    // nothing.
    if (!_unit) _unit = PlayerUnit::Instance.Get();
    if (!_unit) return Log::Error("PlayerArrowTargeter: player == null");
    if (!_target) FindTarget();
    _unit->PlayerArrowHandler().SetTarget(_target, autoDisable);
}

void PlayerArrowTargeter::FindTarget() {
    if (_targetsList.empty()) GetAllTargets();
    const auto marker =
        std::ranges::find(_targetsList, _artifactHolder->ArtifactId(), &ArtifactTargetMarker::artifactId);
    // Without a match _target stays null, which hides the arrow, and the next ApplyTarget searches
    // again.
    if (marker != _targetsList.end()) _target = (*marker)->Object();
}

void PlayerArrowTargeter::GetAllTargets() {
    _targetsList = SceneObject::FindAll<ArtifactTargetMarker>(Search::IncludeInactive);
}

}  // namespace game
