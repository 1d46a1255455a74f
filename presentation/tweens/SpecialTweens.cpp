/*
 * Holds effects that do not share the common tween base, driven either by engine tweens or by
 * routines that step once a frame. The routine-based ones cancel their previous routine before
 * starting another, so two never write the same property at once.
 */
#include "presentation/tweens/SpecialTweens.h"

#include "engine/render/Renderer.h"

namespace game {

using namespace engine;

void DelayTween::StartTimer() {
    _curSeq.Rewind();
    _curSeq = tween::Interval(*this, _duration).OnComplete(this, [this] { OnTimeEnd.Raise(); });
}

void SwellAndVanish(SceneObject& decor, float scale, float duration) {
    const float half = duration / 2;
    const auto vanish = [&decor, half] { tween::Scale(decor, Vec3(0), half).SetEase(Ease::InQuart); };
    // With a scale of 1.4 and a duration of 0.8, it grows to 1.4 times its size in 0.4 s, then
    // shrinks to zero in another 0.4 s.
    tween::Scale(decor, decor.LocalScale() * scale, half).SetEase(Ease::InQuart).OnComplete(&decor, vanish);
}

void DisableDecorTween::Disable() {
    // The children are gathered once; later calls reuse that list.
    if (decors.empty()) std::ranges::copy(Object().Children(), std::back_inserter(decors));
    for (const Ref<SceneObject>& decor : decors) SwellAndVanish(*decor, scale, duration);
    After(duration, [this] { Object().SetActive(false); });
}

void AmbientTween::Play() {
    _routine.Cancel();
    Material& material = Object().Require<MeshRenderer>().OwnMaterial();
    material.SetFloat(AMBIENT_KEY, start);
    _routine = Run(Ramp(&material));
}

Routine AmbientTween::Ramp(Material* material) {
    for (float elapsed = 0; elapsed < duration && IsSwitchedOn();) {
        // Going from 0 to 1 in 0.5 s, a frame of 0.02 s adds 0.04 to the value read back.
        material->SetFloat(AMBIENT_KEY, material->GetFloat(AMBIENT_KEY) + Time::Delta() * (end - start) / duration);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

void MoveTransformSplineTween::Execute() {
    if (!Object().IsActive()) return Log::Error("Try play coroutine in disabled object '{}'", Object().Name());
    _routine.Cancel();
    _routine = Run(Travel());
}

Routine MoveTransformSplineTween::Travel() {
    OnStart.Raise();
    for (float elapsed = 0; elapsed <= duration; elapsed += Time::Delta()) {
        co_await EndOfFrame();
        // Maps time to node units: 1 s of 2 on five nodes gives 0.5 * 4 = 2, the third node.
        const auto sample = spline->At(InverseLerp(0, duration, elapsed) * float(spline->nodes.size() - 1));
        Object().SetLocalPosition(sample.location).SetRotation(sample.Rotation());
    }
    // Cleared first, so that a listener may send it off again.
    _routine = {};
    if (disableOnComplete) Object().SetActive(false);
    OnCompleted.Raise();
}

}  // namespace game
