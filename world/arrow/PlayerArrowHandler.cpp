/*
 * Turns the arrow towards a scene object and keeps that object's name in the save, so that the
 * arrow can point there again after a restart. SetTarget shows or hides the arrow's object, and
 * AfterFrame turns it until an auto-disabling target is reached. RestoreTarget waits for the full
 * load before it reads the record.
 */
#include "world/arrow/PlayerArrowHandler.h"

#include "core/save/GameSaver.h"
#include "core/startup/GameStateController.h"
#include "world/artifacts/ArtifactData.h"

namespace game {

using namespace engine;

void PlayerArrowHandler::SetTarget(Ref<SceneObject> target, bool autoDisable) {
    _curTarget = target;
    _autoDisable = autoDisable;
    Object().SetActive(bool(target));
    // While the game is loading, having no target yet must not erase the saved one.
    if (_curTarget || _isRestored) SaveData();
}

void PlayerArrowHandler::ClearTarget() {
    SetTarget(nullptr, _autoDisable);
    // Before the restore SetTarget doesn't save a missing target, so this call is what makes a
    // clearing at that time last.
    SaveData();
}

void PlayerArrowHandler::SaveData() {
    // The way to an artifact's delivery point is found anew at start-up, by its targeter.
    if (!_curTarget || !IsArtifactAboard()) {
        PlayerTargetData& saved = GameSaver::Save().PlayerTargetData;
        saved.HasTarget = bool(_curTarget);
        saved.TargetName = _curTarget ? _curTarget->Name() : "";
        saved.AutoDisable = _autoDisable;
    }
    GameSaver::SaveChanged();
}

void PlayerArrowHandler::Started() {
    Run(RestoreTarget());
}

Routine PlayerArrowHandler::RestoreTarget() {
    co_await Until(GameStateController::IsGameLoadCompletedFully);
    _isRestored = true;

    const SaveGame& save = GameSaver::Save();
    if (save.PlayerTargetData.HasTarget) {
        SceneObject* target = SceneObject::Find(save.PlayerTargetData.TargetName);
        if (!target) Log::Error("Can't find saved target");
        // A name that isn't found gives a null target: the arrow hides and, as _isRestored is
        // already set, the record is cleared.
        SetTarget(target, save.PlayerTargetData.AutoDisable);
    } else if (!_curTarget && !IsArtifactAboard() && save.TutorialData.TutorialCompleted) {
        Object().SetActive(false);
    }
}

void PlayerArrowHandler::AfterFrame() {
    if (!_curTarget) return;
    const Vec3 way = _curTarget->Position() - Object().Position();
    Object().SetRotation(Slerp(Object().Rotation(), LookRotation(Normalized(way)), _lookSpeed * Time::Delta()));

    if (_autoDisable && glm::length(way) <= _minDistance) {
        // Cleared before the event, so that a new target set by a listener stays.
        ClearTarget();
        OnPointArrived.Raise();
    }
}

bool PlayerArrowHandler::IsArtifactAboard() const {
    return _artifactsContainer->GetArtifactDataByState(ArtifactState::Ship) != nullptr;
}

}  // namespace game
