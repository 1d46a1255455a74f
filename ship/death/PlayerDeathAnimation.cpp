/*
 * Builds a wreck from the hull's current measures, plays the sinking and hides the wreck again.
 * Sink runs the whole sequence: the halves go back to rest, the parts are placed from stern to
 * bow, and the animation plays until it ends. Middle parts are kept for later sinkings.
 */
#include "ship/death/PlayerDeathAnimation.h"

#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "ship/hull/ShipResizer.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

void PlayerDeathAnimation::PlayAnimation() {
    // A call during a sinking is ignored, so the wreck is not rebuilt under the running animation.
    if (!_sinkingRoutine) _sinkingRoutine = Run(Sink());
}

void PlayerDeathAnimation::ResetAnimation() {
    _animation->Rewind();
    for (const Ref<SceneObject>& half : {_frontRoot, _backRoot})
        half->SetLocalPosition(Vec3(0)).SetLocalRotation(NO_ROTATION).SetLocalScale(Vec3(1));
}

Routine PlayerDeathAnimation::Sink() {
    const ShipResizer& hull = _playerUnit->ShipResizer();
    // The halves must be at rest before parts are attached, or the offsets of the last sinking
    // would be built in.
    ResetAnimation();
    ShowCabin(hull.CurrentHeightLevel());
    Assemble(hull.ShipMiddleParts().size(), hull.BackPart().Object().Position());

    ShowHalves(true);
    _animation->Play();
    _bubbles->Play();
    co_await While([this] { return _animation->IsPlaying(); });

    ShowHalves(false);
    // Cleared before the event, so a listener may start the animation again.
    _sinkingRoutine = {};
    OnAnimationCompleted.Raise();
}

void PlayerDeathAnimation::ShowCabin(int stackHeight) {
    if (_currentCabin) _currentCabin->SetActive(false);
    // With three cabins, height 0 gives the first and height 5 the third. The list must hold at
    // least one.
    _currentCabin = _cabins[std::size_t(std::clamp(stackHeight, 1, int(_cabins.size())) - 1)];
    _currentCabin->SetActive(true);
}

void PlayerDeathAnimation::Assemble(std::size_t segmentCount, Vec3 sternPosition) {
    while (_middleParts.size() < segmentCount) _middleParts.emplace_back(_middlePartTemplate.Instantiate(Object()));

    _backPart->Object().SetPosition(sternPosition);
    // Each part starts at the forward connection point of the one before it, so the order of
    // placing matters.
    const ShipPart* previous = _backPart.Get();
    for (std::size_t i = 0; i < _middleParts.size(); ++i) {
        SceneObject& segment = _middleParts[i]->Object();
        segment.SetPosition(previous->ForwardConnectionPoint().Position());
        // Of 5 segments, 5 / 2 = 2 go to the back half and the other 3 to the front.
        segment.SetParent((i < segmentCount / 2 ? _backRoot : _frontRoot).Get());
        previous = _middleParts[i].Get();
    }
    _frontPart->Object().SetPosition(previous->ForwardConnectionPoint().Position());
}

void PlayerDeathAnimation::ShowHalves(bool isShown) {
    _frontRoot->SetActive(isShown);
    _backRoot->SetActive(isShown);
}

}  // namespace game
