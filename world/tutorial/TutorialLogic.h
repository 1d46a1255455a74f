#pragma once

#include "engine/scene/Singleton.h"

namespace game {

class CloudsSaver;
class PlayerArrowHandler;
class ScaleLoopTween;
class TutorialPoint;

/// Leads through the tutorial points below it, one at a time, and resumes at the saved one.
/// What completes a step is wired to that step's events.
class TutorialLogic : public engine::Component {
public:
    static inline engine::Singleton<TutorialLogic> Instance;

    // Designer data
    engine::Ref<CloudsSaver> _cloudsSaver;

    engine::Event<> OnTutorialStarted;
    /// Also raised at start-up when the tutorial was completed earlier.
    engine::Event<> OnTutorialCompleted;
    engine::Event<> OnTutorialStepChanged;

    bool IsInitialized() const { return _isInitialized; }
    int CurrentPointIndex() const { return _currentPointIndex; }
    engine::SceneObject& CurrentPoint() const;
    engine::Ref<game::PlayerArrowHandler> PlayerArrowHandler() const { return _playerArrowHandler; }

    void GoNext();
    /// Runs through every step at once. The arrow is left to the caller.
    void ForceComplete();

    // Step actions
    void StartWaitingForFullCargo();
    void StartWaitingForSoldOut();
    void StartUpgradeTutorial();
    void EnableUpgradeButton();

private:
    void Created() override { Instance.Claim(*this); }
    void Started() override { Run(Initialize()); }
    engine::Routine Initialize();
    void TakeUpgradeButtons();
    void ReplayEarlierPoints();
    void SetCurrentPointIndex(int index);
    void ActivatePoint(int index);
    void DeactivateCurrent();
    engine::Routine WaitForFullCargo();
    engine::Routine WaitForSoldOut();
    void OnUpgraded();
    int PointCount() const { return int(_tutorialPoints.size()); }

    engine::Ref<ScaleLoopTween> _lengthButtonScaleTween;
    engine::Ref<engine::SceneObject> _upgradeButton;
    engine::Ref<game::PlayerArrowHandler> _playerArrowHandler;
    std::vector<engine::Ref<TutorialPoint>> _tutorialPoints;
    int _currentPointIndex = 0;
    engine::RoutineHandle _soluOutRoutine;
    engine::RoutineHandle _fullCargoRoutine;
    bool _isInitialized = false;
};

}  // namespace game
