#pragma once

#include <functional>

#include "engine/animation/Curve.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Spline;
}

namespace game {

class ShipWaterTrailController;

/// Sails an object in along one spline and out along another, both in the space of that object's parent.
class ShipLocalMoving : public engine::Component {
public:
    using Action = std::function<void()>;

    // Designer data
    engine::Ref<engine::SceneObject> target;
    engine::Ref<ShipWaterTrailController> trail;
    /// For each segment of a spline.
    float DurationInSeconds = 3;
    engine::Ref<engine::Spline> tripForward, tripBackward;
    /// From the share of the trip's time to the share of its way.
    engine::Curve rateOverTime;

    engine::Event<> OnStraightAnimationEnded;
    engine::Event<> OnBackwardAnimationEnded;

    bool IsAnimationPlaying() const { return bool(_trip); }

    /// False, with nothing changed, without a target or while a trip is under way.
    bool MoveStraight(bool isStraight, Action onCompleteCall = {});
    bool MoveForward(Action onCompleteCall = {}) { return MoveStraight(true, std::move(onCompleteCall)); }
    bool MoveBackward(Action onCompleteCall = {}) { return MoveStraight(false, std::move(onCompleteCall)); }

private:
    void Started() override;
    /// A trip goes on where its continent was hidden.
    void Enabled() override;
    engine::Routine Sail();
    const engine::Spline& Route() const;
    void PlaceAt(float parameter) const;

    /// In segments.
    float percentage = 0;
    bool _isStraight = true;
    Action _onComplete;
    engine::RoutineHandle _trip;
};

}  // namespace game
