/*
 * Moves containers along a belt while it is visible and scrolls the belt's texture at a matching
 * pace. SetTravelTime has to come before containers are carried, since it sets the distance and
 * time from which their step is worked out. Containers that arrive, or whose time ran out while
 * the belt was hidden, go back to ContainersBuffer.
 */
#include "world/production/ConverterBelts.h"

#include "core/cargo/ContainersBuffer.h"
#include "engine/render/Renderer.h"

namespace game {

using namespace engine;

void RollerAnimation::Created() {
    // The at() call throws if _materialID is not the index of a mesh renderer on the object or
    // below it.
    _curMaterial = &Object().GetAllInChildren<MeshRenderer>().at(_materialID)->OwnMaterial();
    _sign = _inversed ? -1 : 1;
}

void RollerAnimation::Frame() {
    if (!_isActive) return;
    _curOffset.y += RollerSpeed * _sign * Clamp01(_speedCoefficient * Time::SmoothDelta());
    // The offset stays between 0 and 1; a step past either end restarts at the other, dropping the
    // excess.
    if (_curOffset.y > 1) _curOffset.y = 0;
    if (_curOffset.y < 0) _curOffset.y = 1;
    _curMaterial->SetVector(TEXTURE_OFFSET, Vec4(_curOffset, 0, 0));
}

SceneObject& RollerContainerHolder::transform() const {
    return Container->Object();
}

// The time must be above zero, because the belt's pace is the distance divided by it: 6 units in 2
// seconds give 3 units a second.
void RollerContainerAnimation::SetTravelTime(float seconds) {
    _travelTime = seconds;
    _travelDistance = glm::distance(_startPosition->Position(), _endPosition->Position());
    _rollerAnimationController->RollerSpeed = _travelDistance / seconds;
}

void RollerContainerAnimation::PlaceOnRoller(Container& container) {
    _containersOnRoller.push_back({container, Time::RealNow()});
    container.Object().SetPosition(_startPosition->Position()).SetRotation(_startPosition->Rotation());
    container.Object().SetParent(&Object());
}

template <class Predicate>
void RollerContainerAnimation::RemoveFinished(Predicate isFinished) {
    // The partition moves the unfinished holders to the front and returns the finished tail, which
    // is pooled and then erased in one go. The order of the remaining holders may change.
    const auto finished = std::ranges::partition(_containersOnRoller, std::not_fn(isFinished));
    for (const RollerContainerHolder& holder : finished) ContainersBuffer::AddContainer(*holder.Container);
    _containersOnRoller.erase(finished.begin(), finished.end());
}

void RollerContainerAnimation::PhysicsStep() {
    if (!_isVisible || _containersOnRoller.empty()) return;
    const Vec3 end = _endPosition->Position();
    const float step = _travelDistance / _travelTime * Time::PHYSICS_STEP;
    for (const RollerContainerHolder& holder : _containersOnRoller) {
        holder.transform().SetPosition(MoveTowards(holder.transform().Position(), end, step));
    }
    RemoveFinished([&](const RollerContainerHolder& holder) {
        return glm::distance(holder.transform().Position(), end) <= _minDistanceToTarget;
    });
}

void RollerContainerAnimation::BecameVisible() {
    _isVisible = true;
    // Hidden containers stand still, so real time decides here instead of position. With a travel
    // time of 2, one placed at 10 is removed at 12, while at 11.5 it stays and resumes from where
    // it stopped.
    RemoveFinished(
        [this](const RollerContainerHolder& holder) { return Time::RealNow() - holder.StartTime >= _travelTime; });
}

}  // namespace game
