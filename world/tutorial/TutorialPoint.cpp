/*
 * Shows a tutorial point's object for the length of its step, applies its object switches and
 * raises events that carry the object. The analytics sender passes the object's name on from those
 * events, but subscribes only once its saver is initialized.
 */
#include "world/tutorial/TutorialPoint.h"

#include "core/log/AnalyticEventsSender.h"
#include "world/clouds/CloudsSaver.h"

namespace game {

using namespace engine;

void TutorialPoint::Activate() {
    Object().SetActive(true);
    TriggerObjects();
    OnActivated.Raise(Object());
}

void TutorialPoint::Deactivate() {
    OnCompleted.Raise(Object());
    Object().SetActive(false);
}

void TutorialPoint::TriggerObjects() const {
    for (const auto& object : _enableOnActivated) object->SetActive(true);
    // The disabling list goes last, so an object in both lists ends up hidden.
    for (const auto& object : _disableOnActivated) object->SetActive(false);
}

Routine TutorialAnalyticsSender::Listen() {
    co_await Until([this] { return _saver->IsInitialized(); });
    _curPoint->OnActivated.Add(this, &TutorialAnalyticsSender::SendStartedEvent);
    _curPoint->OnCompleted.Add(this, &TutorialAnalyticsSender::SendCompletedEvent);
}

void TutorialAnalyticsSender::SendStartedEvent(SceneObject& point) const {
    AnalyticEventsSender::OnTutorialStepStarted(point.Name());
}

void TutorialAnalyticsSender::SendCompletedEvent(SceneObject& point) const {
    AnalyticEventsSender::OnTutorialStepCompleted(point.Name());
}

}  // namespace game
