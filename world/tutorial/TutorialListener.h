#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
}

namespace game {

class MoveAnchoredTween;
class TutorialLogic;

/// Lets an object follow one step of the tutorial. Its step has come once it is the step completed last.
class TutorialListener : public engine::Component {
public:
    // Designer data
    int step = 0;

    /// Its step is over, or the whole tutorial is.
    engine::Event<> onCompleted;
    engine::Event<> onStep;
    /// One of these three tells how things stand at start-up.
    engine::Event<> onStepNotCompletedOnStart;
    engine::Event<> onStepCompletedOnStart;
    engine::Event<> onStepOnStart;

    int Step() const { return step; }
    static TutorialLogic& Tutorial();

private:
    void Started() override;
    engine::Routine Listen();
    void CheckStep();
    void CheckState();
    void OnCompleted() { onCompleted.Raise(); }
};

/// Slides a panel as two buttons are pressed, until the step of the TutorialListener on its object is over.
class ArrowTutorialHandler : public engine::Component {
public:
    // Designer data, each optional
    engine::Ref<engine::ui::Button> buttonOpen, buttonClose;
    engine::Ref<MoveAnchoredTween> tween;
    bool doOnStart = false;

    void SubscribeMenu();
    void UnsubscribeMenu();
    void Open();
    void Close();

private:
    void Created() override;
};

}  // namespace game
