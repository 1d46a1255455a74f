/*
 * Turns the tutorial's current index into events about one step. A listener waits for the tutorial
 * to be initialized, reports how its step stands, and then follows the step changes until that
 * step is over. The arrow handler on the same object takes this as its sign to let go of its
 * buttons.
 */
#include "world/tutorial/TutorialListener.h"

#include "core/save/GameSaver.h"
#include "engine/ui/Button.h"
#include "presentation/tweens/AnchoredTweens.h"
#include "world/tutorial/TutorialLogic.h"

namespace game {

using namespace engine;

namespace {

// With CurrentPointIndex at 3 this gives 2: a listener for step 2 is at its step, one for step 1
// is past it, and one for step 3 still waits.
int StepCompletedLast() {
    return TutorialListener::Tutorial().CurrentPointIndex() - 1;
}

}  // namespace

TutorialLogic& TutorialListener::Tutorial() {
    return *TutorialLogic::Instance;
}

void TutorialListener::Started() {
    RunToCompletion([this] { return Listen(); });
}

Routine TutorialListener::Listen() {
    co_await Until([] { return TutorialLogic::Instance && Tutorial().IsInitialized(); });
    CheckStep();
    Tutorial().OnTutorialCompleted.Add(this, &TutorialListener::OnCompleted);
}

void TutorialListener::CheckStep() {
    // A completed tutorial counts every step as over, whatever its number.
    if (GameSaver::Save().TutorialData.TutorialCompleted || step < StepCompletedLast()) {
        onStepCompletedOnStart.Raise();
        onCompleted.Raise();
        return;
    }
    (step == StepCompletedLast() ? onStepOnStart : onStepNotCompletedOnStart).Raise();
    Tutorial().OnTutorialStepChanged.Add(this, &TutorialListener::CheckState);
}

void TutorialListener::CheckState() {
    if (step == StepCompletedLast()) {
        onStep.Raise();
    } else if (step < StepCompletedLast()) {
        Tutorial().OnTutorialStepChanged.Remove(this, &TutorialListener::CheckState);
        onCompleted.Raise();
    }
}

void ArrowTutorialHandler::Created() {
    // The listener raises nothing before its Started, so subscribing in Created also catches an
    // onCompleted raised at start-up.
    Object().Require<TutorialListener>().onCompleted.Add(this, &ArrowTutorialHandler::UnsubscribeMenu);
    if (doOnStart) SubscribeMenu();
}

void ArrowTutorialHandler::SubscribeMenu() {
    if (buttonOpen) buttonOpen->OnClick.Add(this, &ArrowTutorialHandler::Open);
    if (buttonClose) buttonClose->OnClick.Add(this, &ArrowTutorialHandler::Close);
}

void ArrowTutorialHandler::UnsubscribeMenu() {
    if (buttonOpen) buttonOpen->OnClick.RemoveAll(this);
    if (buttonClose) buttonClose->OnClick.RemoveAll(this);
}

void ArrowTutorialHandler::Open() {
    if (tween) tween->Execute(false);
}

void ArrowTutorialHandler::Close() {
    if (tween) tween->Execute(true);
}

}  // namespace game
