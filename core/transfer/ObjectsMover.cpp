/*
 * Flies objects between holders in physics steps. MoveObject plans a flight and Launch adds it to
 * _objectsToMove; from then on PhysicsStep advances it until it arrives, runs out of time or loses
 * its object or end place, and Land hands the object over. Movers also register in a shared list,
 * through which ObjectsFlyingTo finds what is in the air towards a holder. When a mover goes away,
 * its open flights land at once rather than being lost.
 */
#include "core/transfer/ObjectsMover.h"

#include "core/save/GameSaver.h"
#include "engine/system/Application.h"
#include "engine/system/Random.h"
#include "engine/system/Time.h"

namespace game {

using namespace engine;

namespace {

constexpr float FINAL_APPROACH_PROGRESS = 0.9f;
constexpr float FINAL_APPROACH_SECONDS = 1;
constexpr float LONGEST_FLIGHT_SECONDS = 2;

// Movers add themselves in Created and do not take themselves out; ObjectsFlyingTo clears the dead
// entries before it reads the list.
RunLocal<std::vector<Ref<ObjectsMover>>> movers;

float GroundDistance(const SceneObject& a, const SceneObject& b) {
    return glm::distance(Flat(a.Position()), Flat(b.Position()));
}

float RandomSign() {
    return Random->Range(0, 2) == 0 ? 1.f : -1.f;
}

MoveableObjectData PlanFlight(IMoveableObjectHolder& start, IMoveableObjectHolder& target, IMoveableObject& object) {
    return {.MoveableObject = object,
            .ObjectTransform = object.GetTransform(),
            .StartHolder = start,
            .StartPlace = start.GetTransform(),
            .BaseDistance = GroundDistance(start.GetTransform(), target.GetTransform()),
            .EndHolder = target,
            .EndPlace = target.GetTransform()};
}

// The scale is reset first, since the curve may have left the object at another size. An object
// destroyed on the way still reaches the holder, as an empty reference, so that a holder reserved
// for it hears that the flight is over. OnRefused follows when the holder is gone or PlaceObject
// returns false.
void Land(const MoveableObjectData& flight) {
    if (flight.ObjectTransform) flight.ObjectTransform->SetLocalScale(Vec3(1));
    if (flight.MoveableObject) flight.MoveableObject->OnTargetArrived();
    const bool isTaken = flight.EndHolder && flight.EndHolder->PlaceObject(flight.MoveableObject);
    if (!isTaken && flight.MoveableObject) flight.MoveableObject->OnRefused(flight.EndHolder);
}

/// Takes the list by value, since whoever hears of a landing may start another flight.
void LandAll(std::vector<MoveableObjectData> finished) {
    // What lands was already saved as landed, but its holder may do more with it.
    if (!finished.empty()) GameSaver::SaveChanged();
    for (const MoveableObjectData& flight : finished) Guarded("A landing", [&] { Land(flight); });
}

}  // namespace

Vec3 MoveableObjectData::MovingVector() const {
    return StartPlace && EndPlace ? Normalized(EndPlace->Position() - StartPlace->Position()) : Vec3(0);
}

float MoveableObjectData::Progress() const {
    // With a base distance of 20 and 5 left this gives 0.75; with 30 left, -0.5. A flight that
    // starts right above or below its end has a base of 0 and counts as complete, which also
    // avoids the division. Both references must be alive, which Advance checks beforehand.
    return BaseDistance > 0 ? 1 - GroundDistance(*ObjectTransform, *EndPlace) / BaseDistance : 1;
}

bool ObjectsMover::MoveObject(Ref<IMoveableObjectHolder> start, Ref<IMoveableObjectHolder> target) {
    // GetObject may take the object out of its holder, so it is asked for one once both holders
    // are known to exist.
    IMoveableObject* object = start && target ? start->GetObject() : nullptr;
    if (!object) return false;

    MoveableObjectData flight = PlanFlight(*start, *target, *object);
    // The spread only lowers this arc: a height of 5 and a spread of 2 give 3 to 5. The other
    // overload goes both ways, giving 3 to 7.
    flight.Height = _height - Random->Range(0.f, _maxHeightSpread);
    Launch(flight, RandomSign());
    return true;
}

bool ObjectsMover::MoveObject(Ref<IMoveableObjectHolder> start, Ref<IMoveableObjectHolder> target,
                              Ref<IMoveableObject> objectToMove, bool doRotateContinuous) {
    if (!start || !target || !objectToMove) return false;

    MoveableObjectData flight = PlanFlight(*start, *target, *objectToMove);
    flight.DoRotateContinuous = doRotateContinuous;
    // The start holder does not hold this object, so it may be elsewhere and is put at the start
    // place first.
    flight.ObjectTransform->SetPosition(flight.StartPlace->Position());
    const float side = RandomSign();
    flight.Height = _height + side * Random->Range(0.f, _maxHeightSpread);
    Launch(flight, side);
    return true;
}

std::vector<IMoveableObject*> ObjectsMover::ObjectsFlyingTo(const IMoveableObjectHolder& holder) {
    std::vector<IMoveableObject*> objects;
    std::erase_if(*movers, [](const Ref<ObjectsMover>& mover) { return !mover; });
    for (const Ref<ObjectsMover>& mover : *movers) {
        for (const MoveableObjectData& flight : mover->_objectsToMove) {
            if (flight.EndHolder.Get() == &holder && flight.MoveableObject)
                objects.push_back(flight.MoveableObject.Get());
        }
    }
    return objects;
}

void ObjectsMover::Created() {
    movers->emplace_back(this);
}

void ObjectsMover::Launch(MoveableObjectData flight, float side) {
    flight.WidthSpreadCoefficient = Random->Range(-_maxWidthSpread, _maxWidthSpread) * side;
    flight.ObjectTransform->SetParent(nullptr);
    // Listed before the calls below, so that a save made during one of them finds the flight. They
    // use the local copy, which stays valid even if a callback launches another flight and the
    // vector reallocates.
    _objectsToMove.push_back(flight);
    flight.EndHolder->FreezeHolder();
    flight.MoveableObject->OnStartMoving();
    // From now on the save has it where it is going.
    GameSaver::SaveChanged();
}

void ObjectsMover::PhysicsStep() {
    std::vector<MoveableObjectData> finished;
    std::size_t stillFlying = 0;
    // Closes the gaps in place: of flights A, B, C with B finished, A stays at 0, C moves to 1 and
    // the list shrinks to 2. Landing waits until after the loop because it may launch a flight,
    // and growing the vector would invalidate the reference being used here.
    for (MoveableObjectData& flight : _objectsToMove) {
        if (Advance(flight)) {
            finished.push_back(flight);
        } else {
            _objectsToMove[stillFlying++] = flight;
        }
    }
    _objectsToMove.resize(stillFlying);
    LandAll(std::move(finished));
}

bool ObjectsMover::Advance(MoveableObjectData& flight) {
    // With the object or the end place destroyed there is nothing to steer, so the flight ends and
    // Land deals with whatever is left.
    if (!flight.ObjectTransform || !flight.EndPlace) return true;

    const float progress = flight.Progress();
    const bool isFinalApproach = progress > FINAL_APPROACH_PROGRESS || flight.TraveledTime > FINAL_APPROACH_SECONDS;
    // Sets the shared _currentSpeed, which Turn and NextPosition read, so it has to come before
    // them.
    AdjustSpeed(progress, isFinalApproach);
    Turn(flight, isFinalApproach);
    const Vec3 position = NextPosition(flight, progress);
    flight.ObjectTransform->SetLocalScale(Vec3(_scaleChange.Evaluate(progress))).SetPosition(position);
    flight.TraveledTime += Time::SmoothDelta();

    // The time limit ends a flight whose end keeps moving away faster than the object closes in.
    return glm::distance(position, flight.EndPlace->Position()) <= _stoppingDistance ||
           flight.TraveledTime > LONGEST_FLIGHT_SECONDS;
}

void ObjectsMover::AdjustSpeed(float progress, bool isFinalApproach) {
    _targetSpeed = _movingSpeed;
    if (isFinalApproach) {
        _targetSpeed *= C_INCREASE_SPEED_COEF;
    } else if (_startSlowing <= progress && progress <= _stopSlowing) {
        _targetSpeed *= _slowingCoefficient;
    }
    // Covers a share of the gap per call: if the step is a fifth of the smoothing, a speed of 10
    // with a target of 50 becomes 18. Without smoothing the target applies at once, and the
    // division by zero is avoided.
    _currentSpeed =
        _speedSmoothing > 0 ? Lerp(_currentSpeed, _targetSpeed, Time::PHYSICS_STEP / _speedSmoothing) : _targetSpeed;
}

void ObjectsMover::Turn(const MoveableObjectData& flight, bool isFinalApproach) const {
    SceneObject& object = *flight.ObjectTransform;
    if (isFinalApproach && !flight.DoRotateContinuous) {
        object.SetRotation(Slerp(object.Rotation(), flight.EndPlace->Rotation(), _currentSpeed * Time::PHYSICS_STEP));
    } else {
        // Uses _movingSpeed rather than the smoothed speed, so the spin stays even while the
        // flight slows or hurries. Normalizing keeps rounding errors from building up over many
        // small turns.
        const float degrees = _movingSpeed * C_INCREASE_SPEED_COEF * Time::PHYSICS_STEP;
        object.SetLocalRotation(glm::normalize(object.LocalRotation() * AngleAxis(degrees, UP)));
    }
}

Vec3 ObjectsMover::NextPosition(const MoveableObjectData& flight, float progress) const {
    const Vec3 end = flight.EndPlace->Position();
    const float arc = _movingPath.Evaluate(progress);
    Vec3 position = MoveTowards(flight.ObjectTransform->Position(), end, _currentSpeed * Time::PHYSICS_STEP);
    // Replaces the height that MoveTowards gave, so the curve alone shapes the arc: a curve value
    // of 0.5 and a Height of 4 put the object 2 above the end place.
    position.y = end.y + arc * flight.Height;
    // The drift adds up from step to step while the pull toward the end undoes it, which bends the flight.
    return position + Normalized(glm::cross(flight.MovingVector(), UP)) * (arc * flight.WidthSpreadCoefficient);
}

void ObjectsMover::LandFlights() {
    // This hook and Destroyed test isEditor in opposite ways, so that just one of them does the
    // landing in a given run.
    if (!Application->isEditor) LandEverything();
}

void ObjectsMover::Destroyed() {
    if (Application->isEditor) LandEverything();
}

// A landing may launch a new flight from this same mover, so the list is emptied repeatedly until
// none is left. The exchange clears it before the landings begin, which keeps a flight from
// landing twice.
void ObjectsMover::LandEverything() {
    while (!_objectsToMove.empty()) LandAll(std::exchange(_objectsToMove, {}));
}

}  // namespace game
