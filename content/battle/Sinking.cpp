/*
 * Builds the animation that sinks a ship's two halves, and the particle effects of the blast and
 * the foam. The clip works out both poses afresh from the time it is given, so it keeps no state
 * between samples. Clip and particles share only SINKING_SECONDS, which keeps their lengths in
 * step.
 */
#include "content/battle/Sinking.h"

#include "content/effects/Effects.h"
#include "content/effects/Particles.h"

namespace content {

using namespace engine;
using namespace particles;

AnimationClip BreakInTwo(SceneObject& bow, SceneObject& stern, std::function<float()> depth) {
    const Curve rearing{{{0, 0, 2.5f}, {0.14f, 0.3f, 0.8f}, {0.75f, 1}}};
    const Curve sinking{{{0, 0}, {0.45f, 0.14f, 0.7f}, {1, 1, 2}}};
    // The clip holds references to both halves, so they must outlive it; the curves and `depth`
    // are its own.
    const auto sample = [&bow, &stern, rearing, sinking, depth = std::move(depth)](float seconds) {
        const float share = seconds / SINKING_SECONDS;
        // At 1.44 s the share is 0.45 and the halves have sunk 14% of depth(); the rearing is
        // complete at 0.75, or 2.4 s.
        const float reared = rearing.Evaluate(share), sunk = sinking.Evaluate(share) * depth();
        bow.SetLocalPosition({0, -sunk, 11 * reared}).SetLocalEulerAngles(Vec3(-48, 12, 16) * reared);
        stern.SetLocalPosition({0, -sunk, -11 * reared}).SetLocalEulerAngles(Vec3(36, -8, -12) * reared);
    };
    return {.name = "Sink", .length = SINKING_SECONDS, .sample = sample};
}

ParticleSystem& AddBlastAndBubbles(SceneObject& wreck, float surface) {
    auto& bubbles = wreck.AddChild("Bubbles", UP * (surface + 0.8f)).Add<ParticleSystem>([](ParticleSystem& foam) {
        foam.material = Bright();
        foam.colors = {WHITE, Rgb(0xD8F7FB)};
        foam.rate = 55;
        foam.duration = SINKING_SECONDS;
        foam.lifetime = {0.5f, 0.9f};
        foam.size = {3, 8};
        foam.speed = {2, 12};
        foam.cone = {0, 80};
        foam.birthExtents = {17, 0, 28};
    });
    AddLayer(bubbles, [](ParticleSystem& rings) {
        rings.mesh = Ripple();
        rings.material = Material::Decal();
        rings.facing = ParticleSystem::Facing::Level;
        rings.burst = 1;
        rings.rate = 1.2f;
        // A last ring born at 2.7 s lives 1.4 s and ends at 4.1 s, as does foam born at 3.2 s with
        // the longest life of 0.9 s.
        rings.duration = SINKING_SECONDS - 0.5f;
        rings.lifetime = {1.4f};
        rings.size = {130, 150};
        rings.colors = {WithAlpha(WHITE, 0.7f)};
        rings.endTint = CLEAR;
        rings.sizeOverLife = {{{0, 0.25f, 1.5f}, {1, 1}}};
    });
    bubbles.layers.emplace_back(AddExplosion(wreck.AddChild("Blast", UP * (surface + 16)), 70));
    return bubbles;
}

}  // namespace content
