#pragma once

#include <vector>

#include "core/transfer/Moveable.h"
#include "engine/animation/Curve.h"

namespace game {

/// One flight. Its object and both of its ends may be destroyed on the way.
struct MoveableObjectData {
    engine::Ref<IMoveableObject> MoveableObject;
    engine::Ref<engine::SceneObject> ObjectTransform;
    engine::Ref<IMoveableObjectHolder> StartHolder;
    engine::Ref<engine::SceneObject> StartPlace;
    /// Seen from above, at take-off.
    float BaseDistance = 0;
    engine::Ref<IMoveableObjectHolder> EndHolder;
    engine::Ref<engine::SceneObject> EndPlace;
    float TraveledTime = 0;
    float WidthSpreadCoefficient = 0;
    float Height = 0;
    /// Spins all the way, instead of settling into the end place's rotation.
    bool DoRotateContinuous = false;

    /// From the start place to the end place, as they stand now; zero when there is no such direction.
    engine::Vec3 MovingVector() const;
    /// 0 at take-off and 1 over the end place; negative when that has moved further off.
    float Progress() const;
};

/// Flies containers, coins and artifacts between holders, along an arc. A flight always ends by landing.
class ObjectsMover : public engine::Component {
public:
    // Designer data
    /// Over a flight's progress: the factor on its height and on its sideways drift.
    engine::Curve _movingPath;
    engine::Curve _scaleChange;
    float _movingSpeed = 0;
    float _height = 0;
    float _speedSmoothing = 0;
    /// The stretch of progress that is flown slowly.
    float _startSlowing = 0;
    float _stopSlowing = 0;
    float _slowingCoefficient = 0.5f;
    float _stoppingDistance = 1.8f;
    float _maxWidthSpread = 0;
    float _maxHeightSpread = 0;

    /// Flies the object that `start` gives up. False, with nothing changed, when there is none or a holder is missing.
    bool MoveObject(engine::Ref<IMoveableObjectHolder> start, engine::Ref<IMoveableObjectHolder> target);
    /// Flies an object that `start` does not hold, from its place.
    bool MoveObject(engine::Ref<IMoveableObjectHolder> start, engine::Ref<IMoveableObjectHolder> target,
                    engine::Ref<IMoveableObject> objectToMove, bool doRotateContinuous);

    int FlightCount() const { return int(_objectsToMove.size()); }

    /// What any mover has in the air towards `holder`. The save counts it as landed, as an orderly stop lands it.
    static std::vector<IMoveableObject*> ObjectsFlyingTo(const IMoveableObjectHolder& holder);

private:
    static constexpr float C_INCREASE_SPEED_COEF = 5;

    void Created() override;
    void PhysicsStep() override;
    void LandFlights() override;
    void Destroyed() override;

    void Launch(MoveableObjectData flight, float side);
    /// True once the flight is over.
    bool Advance(MoveableObjectData& flight);
    void AdjustSpeed(float progress, bool isFinalApproach);
    void Turn(const MoveableObjectData& flight, bool isFinalApproach) const;
    engine::Vec3 NextPosition(const MoveableObjectData& flight, float progress) const;
    void LandEverything();

    std::vector<MoveableObjectData> _objectsToMove;
    /// One speed is shared by all flights.
    float _targetSpeed = 0;
    float _currentSpeed = 0;
};

}  // namespace game
