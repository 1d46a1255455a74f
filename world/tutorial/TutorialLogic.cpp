/*
 * Runs the tutorial as an index into the points found among its children. Initialize waits for the
 * game load, the ship, the clouds saver and the upgrade screen, replays the object switches of
 * earlier points and activates the saved one. From then on GoNext deactivates the current point,
 * moves the index, saves and activates the next point. The waiting step actions end by calling
 * GoNext themselves.
 */
#include "world/tutorial/TutorialLogic.h"

#include <span>

#include "core/cargo/ContainersManager.h"
#include "core/log/AnalyticEventsSender.h"
#include "core/save/GameSaver.h"
#include "core/startup/GameStateController.h"
#include "presentation/tweens/ScaleTweens.h"
#include "presentation/upgrades/UpgradeButton.h"
#include "presentation/upgrades/UpgradeSystemUI.h"
#include "ship/units/PlayerUnit.h"
#include "ship/upgrades/UpgradeSystem.h"
#include "world/arrow/PlayerArrowHandler.h"
#include "world/clouds/CloudsSaver.h"
#include "world/tutorial/TutorialPoint.h"

namespace game {

using namespace engine;

namespace {

TutorialData& Saved() {
    return GameSaver::Save().TutorialData;
}

ContainersManager& Hold() {
    return PlayerUnit::Instance->ContainerManager();
}

}  // namespace

Routine TutorialLogic::Initialize() {
    co_await Until(GameStateController::IsGameLoadCompletedFully);
    _tutorialPoints = Object().GetAllInChildren<TutorialPoint>();
    for (const auto& point : _tutorialPoints) point->Object().SetActive(false);

    if (Saved().TutorialCompleted) {
        OnTutorialCompleted.Raise();
        _isInitialized = true;
        co_return;
    }

    // Keeps the saved index on an existing point: with 5 points a saved 7 becomes 4, and a saved
    // -1 becomes 0.
    SetCurrentPointIndex(std::max(0, std::min(Saved().CurrentPoint, PointCount() - 1)));
    co_await Until([this] {
        return PlayerUnit::Instance && Hold().SetuppedPlaceholders() && _cloudsSaver->IsInitialized() &&
               UpgradeSystemUI::Instance;
    });
    _playerArrowHandler = PlayerUnit::Instance->PlayerArrowHandler();
    TakeUpgradeButtons();
    _upgradeButton->SetActive(false);
    OnTutorialStarted.Raise();

    ReplayEarlierPoints();
    ActivatePoint(_currentPointIndex);
    _isInitialized = true;
}

void TutorialLogic::TakeUpgradeButtons() {
    const UpgradeSystemUI& screen = *UpgradeSystemUI::Instance;
    _upgradeButton = screen.UpgradeMenuButtonTween().Object();
    _lengthButtonScaleTween = screen.UpgradeButtons().at(0)->Object().Get<ScaleLoopTween>();
}

void TutorialLogic::ReplayEarlierPoints() {
    // Only the object switches of earlier points are applied again. Their events stay silent, so
    // no step is reported as started or completed a second time.
    for (const auto& point : std::span(_tutorialPoints).first(std::size_t(_currentPointIndex))) {
        point->Object().SetActive(true);
        point->TriggerObjects();
        point->Object().SetActive(false);
    }
}

SceneObject& TutorialLogic::CurrentPoint() const {
    return _tutorialPoints.at(std::size_t(_currentPointIndex))->Object();
}

void TutorialLogic::SetCurrentPointIndex(int index) {
    _currentPointIndex = index;
    OnTutorialStepChanged.Raise();
}

void TutorialLogic::ActivatePoint(int index) {
    TutorialPoint& point = *_tutorialPoints.at(std::size_t(index));
    // Handlers of OnActivated may call GoNext, so when this returns _currentPointIndex can already
    // be past index, with the arrow set by the nested call.
    point.Activate();
    if (!point.ApplyTarget()) {
        _playerArrowHandler->SetTarget(nullptr, true);
    } else if (index == _currentPointIndex) {  // The step may have ended as it began.
        _playerArrowHandler->SetTarget(CurrentPoint(), false);
    }
}

void TutorialLogic::DeactivateCurrent() {
    _tutorialPoints.at(std::size_t(_currentPointIndex))->Deactivate();
    _playerArrowHandler->ClearTarget();
}

void TutorialLogic::GoNext() {
    if (!_isInitialized || Saved().TutorialCompleted) return;
    // This works on the current index, so it has to come before the index moves.
    DeactivateCurrent();
    SetCurrentPointIndex(_currentPointIndex + 1);

    const bool isOver = _currentPointIndex >= PointCount();
    // With 5 points, GoNext at index 4 gives 5, which ends the tutorial and leaves nothing to
    // activate.
    if (isOver) {
        SetCurrentPointIndex(PointCount());
        Saved().TutorialCompleted = true;
        AnalyticEventsSender::OnTutorialCompleted();
        OnTutorialCompleted.Raise();
    }
    // Saved before the next point is activated, because that activation may itself call GoNext.
    // Saving afterwards would put the older save behind the newer one.
    Saved().CurrentPoint = _currentPointIndex;
    GameSaver::SaveChanged();
    if (!isOver) ActivatePoint(_currentPointIndex);
}

void TutorialLogic::ForceComplete() {
    if (Saved().TutorialCompleted) return;
    // Each point goes through both its events and its switches, in order, as if it had been
    // played. The index stays where it was, and the completed flag set below is what stops a later
    // GoNext.
    for (const auto& point : _tutorialPoints) {
        point->Activate();
        point->Deactivate();
    }
    Saved().TutorialCompleted = true;
    GameSaver::SaveChanged();
    OnTutorialCompleted.Raise();
}

void TutorialLogic::StartWaitingForFullCargo() {
    // A wait already under way is kept, so repeated calls don't make one full hold advance the
    // tutorial twice.
    if (!_fullCargoRoutine) _fullCargoRoutine = Run(WaitForFullCargo());
}

Routine TutorialLogic::WaitForFullCargo() {
    co_await While([] { return Hold().HasEmptyPlaces(); });
    // Cleared before GoNext, since the next step may start this same wait again and would
    // otherwise be refused as already running.
    _fullCargoRoutine = {};
    GoNext();
}

void TutorialLogic::StartWaitingForSoldOut() {
    if (!_soluOutRoutine) _soluOutRoutine = Run(WaitForSoldOut());
}

Routine TutorialLogic::WaitForSoldOut() {
    co_await While([] { return Hold().HasContainers(); });
    _soluOutRoutine = {};
    GoNext();
}

void TutorialLogic::StartUpgradeTutorial() {
    EnableUpgradeButton();
    _lengthButtonScaleTween->Execute(true);
    Log::Info("Tutorial step: {}", _currentPointIndex);
    PlayerUnit::Instance->UpgradeSystem().OnUpgradeLevelChanged.Add(this, &TutorialLogic::OnUpgraded);
}

void TutorialLogic::OnUpgraded() {
    // One upgrade ends the step. Unsubscribing first keeps later upgrades from advancing the steps
    // that follow.
    PlayerUnit::Instance->UpgradeSystem().OnUpgradeLevelChanged.Remove(this, &TutorialLogic::OnUpgraded);
    GoNext();
}

void TutorialLogic::EnableUpgradeButton() {
    _upgradeButton->SetActive(true);
}

}  // namespace game
