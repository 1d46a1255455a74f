/*
 * Drives each motion by one looping clip that the model's visibility starts and stops.
 * `MoveWhileSeen` builds the clip and wires it; the sway and the spin only supply a pose, worked
 * out from the share alone, so no state builds up from frame to frame.
 */
#include "content/effects/Motion.h"

#include "engine/animation/Animation.h"
#include "presentation/behaviours/Relays.h"

namespace content {

using namespace engine;

void MoveWhileSeen(MeshRenderer& model, float periodSeconds, std::function<void(SceneObject&, float)> pose) {
    SceneObject& object = model.Object();
    // By the clock, so that it does not start over whenever it comes into view.
    const auto sample = [&object, periodSeconds, pose = std::move(pose)](float) {
        pose(object, RepeatToFloat(Time::Now(), periodSeconds) / periodSeconds);
    };
    auto& motion = object.Add<Animation>();
    motion.clips = {{.name = "Motion", .length = periodSeconds, .loops = true, .sample = sample}};

    auto& view = object.Add<game::OnBecameVisibleEvent>();
    view.OnVisible.Add(&motion, [&motion] { motion.Play(); });
    view.OnInvisible.Add(&motion, &Animation::Stop);
}

void SwayWhileSeen(MeshRenderer& model, float periodSeconds, Vec3 reach) {
    MoveWhileSeen(model, periodSeconds,
                  [home = model.Object().LocalPosition(), reach](SceneObject& object, float share) {
                      // Share 0 gives home, 0.5 gives home + reach and 1 home again, so the loop
                      // has no seam. `home` is read at the call, so the model must be in its place
                      // by then.
                      object.SetLocalPosition(home + reach * (1 - std::cos(2 * PI * share)) / 2.f);
                  });
}

void SpinWhileSeen(MeshRenderer& model, float periodSeconds, Vec3 axis) {
    MoveWhileSeen(model, periodSeconds,
                  [axis](SceneObject& object, float share) { object.SetLocalRotation(AngleAxis(360 * share, axis)); });
}

}  // namespace content
