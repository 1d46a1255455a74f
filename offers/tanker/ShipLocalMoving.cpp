/*
 * Moves the target along a spline, one trip at a time. MoveStraight chooses the route and puts the
 * target at its start; Sail then advances percentage each frame and reports the end. A set _trip
 * means that a trip is under way even if its routine has stopped, which is how Enabled knows that
 * it must run Sail again.
 */
#include "offers/tanker/ShipLocalMoving.h"

#include "engine/animation/Spline.h"
#include "engine/system/Time.h"
#include "ship/effects/ShipWaterTrailController.h"

namespace game {

using namespace engine;

bool ShipLocalMoving::MoveStraight(bool isStraight, Action onCompleteCall) {
    if (!target || IsAnimationPlaying()) return false;
    _isStraight = isStraight;
    _onComplete = std::move(onCompleteCall);
    percentage = 0;
    PlaceAt(0);
    _trip = Run(Sail());
    return true;
}

void ShipLocalMoving::Started() {
    if (target) PlaceAt(0);
}

void ShipLocalMoving::Enabled() {
    // Sail does not reset percentage, so the trip continues from where it stopped.
    if (_trip && !_trip.IsRunning()) _trip = Run(Sail());
}

Routine ShipLocalMoving::Sail() {
    const auto segments = float(Route().nodes.size() - 1);
    // By the end of the frame, whoever began the trip has shown the ship, and its bow wave can run.
    co_await EndOfFrame();
    trail->OnStartMoving();
    // With 4 nodes there are 3 segments, so at 3 seconds each the trip takes 9. After 4.5 seconds
    // percentage is 1.5, half the time; if the curve gives 0.25 for that, the target stands at
    // 0.75.
    while ((percentage += Time::SmoothDelta() / DurationInSeconds) <= segments) {
        PlaceAt(Clamp01(rateOverTime.Evaluate(percentage / segments)) * segments);
        co_await EndOfFrame();
    }

    // Cleared before the callbacks, so that one of them can begin the next trip; MoveStraight
    // would refuse it otherwise.
    _trip = {};
    trail->OnStopMoving();
    // Chosen before onComplete runs, since a trip begun there may change _isStraight.
    const Event<>& ended = _isStraight ? OnStraightAnimationEnded : OnBackwardAnimationEnded;
    if (const Action onComplete = std::exchange(_onComplete, {})) onComplete();
    ended.Raise();
}

const Spline& ShipLocalMoving::Route() const {
    return _isStraight ? *tripForward : *tripBackward;
}

void ShipLocalMoving::PlaceAt(float parameter) const {
    const Spline::Sample sample = Route().At(parameter);
    target->SetLocalPosition(sample.location).SetLocalRotation(sample.Rotation());
}

}  // namespace game
