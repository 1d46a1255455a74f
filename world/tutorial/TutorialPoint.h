#pragma once

#include "engine/scene/Component.h"

namespace game {

class CloudsSaver;

/// One step of the tutorial. Its object is where the arrow points, and is shown only during the step.
class TutorialPoint : public engine::Component {
public:
    // Designer data
    bool _applyTarget = true;
    std::vector<engine::Ref<engine::SceneObject>> _enableOnActivated;
    std::vector<engine::Ref<engine::SceneObject>> _disableOnActivated;

    engine::Event<engine::SceneObject&> OnActivated;
    engine::Event<engine::SceneObject&> OnCompleted;

    bool ApplyTarget() const { return _applyTarget; }
    void Activate();
    void Deactivate();
    void TriggerObjects() const;
};

/// Writes a log line when one step starts, and when it ends.
class TutorialAnalyticsSender : public engine::Component {
public:
    // Designer data
    engine::Ref<CloudsSaver> _saver;
    engine::Ref<TutorialPoint> _curPoint;

private:
    void Started() override { Run(Listen()); }
    engine::Routine Listen();
    void SendStartedEvent(engine::SceneObject& point) const;
    void SendCompletedEvent(engine::SceneObject& point) const;
};

}  // namespace game
