/*
 * Makes the water effects that ships carry and the pooled effects that battle calls up. AddBowWave
 * and AddWash both go through AddWave, which runs a given emitter once for the left side and once
 * for the right and hands the results to a controller; each then adds a ribbon of wake.
 * MakeShipEffectPools gives the buffers named factories for puffs, bursts, hits and wrecks. Those
 * effects are set to play when enabled or carry an animation clip, so a factory only has to
 * assemble them.
 */
#include "content/battle/ShipEffects.h"

#include "content/battle/PirateModels.h"
#include "content/battle/Sinking.h"
#include "content/effects/Effects.h"
#include "content/effects/Particles.h"
#include "content/sounds/Sounds.h"
#include "presentation/behaviours/Relays.h"
#include "ship/effects/EffectBuffers.h"
#include "ship/effects/ShipWaterTrailController.h"
#include "ship/effects/TrailController.h"
#include "ship/units/BaseUnit.h"

namespace content {

using namespace engine;
using namespace game;
using namespace particles;

namespace {

constexpr Color PALE_FOAM = Rgb(0xD8F7FB);
/// From the height at which a wave's controller holds it, down to just above the sea.
constexpr Vec3 TO_SURFACE{0, -1.6f, 0};

/// Foam that lies on the water, drifts apart and melts away.
void MakeFoam(ParticleSystem& foam) {
    // Sets the look shared by bow and stern foam; the callers add rate, lifetime, size and speed
    // afterwards. A patch is born at 55% of its size, is full grown at 22% of its life and shrinks
    // to nothing by the end.
    foam.mesh = FoamPatch();
    foam.material = Bright();
    foam.facing = ParticleSystem::Facing::Level;
    foam.colors = {WHITE, WHITE, PALE_FOAM};
    foam.loop = true;
    foam.driftsLevel = true;
    foam.drag = 2.2f;
    foam.sizeOverLife = {{{0, 0.55f, 3}, {0.22f, 1}, {1, 0, -1}}};
}

// `side` is -1 for left and 1 for right and mirrors both the offset and the outward direction. The
// foam grows with the beam: at 25 it starts 4 off the centre line, with patches 5 to 9 in size.
ParticleSystem& AddBowSpray(SceneObject& wave, float side, float beam) {
    SceneObject& shoulder = wave.AddChild("Spray", {side * beam * 0.16f, 0, -2});
    auto& foam = shoulder.Add<ParticleSystem>([&](ParticleSystem& patches) {
        MakeFoam(patches);
        patches.rate = 50;
        patches.lifetime = {0.8f, 1.3f};
        patches.size = {beam * 0.2f, beam * 0.36f};
        patches.speed = {beam * 2.1f, beam * 2.6f};
        patches.direction = {side, 0, 0.25f};
        patches.birthExtents = {0.5f, 0.2f, 2};
    });
    // The drops have fixed sizes and speeds, so they look alike on a small ship and a large one.
    // They are a layer of the foam, and the foam is what the caller receives.
    AddLayer(foam, [&](ParticleSystem& drops) {
        drops.material = Bright();
        drops.loop = true;
        drops.rate = 22;
        drops.lifetime = {0.3f, 0.45f};
        drops.size = {1.6f, 3.4f};
        drops.speed = {60, 85};
        drops.direction = {side * 0.7f, 0.55f, 1};
        drops.cone = {0, 12};
        drops.gravity = UP * -170.f;
    });
    return foam;
}

// Like the bow spray but directed astern, slower and without drops. The lowest speed is fixed at 2
// while the highest follows the beam, so some foam barely moves even behind a wide ship.
ParticleSystem& AddChurn(SceneObject& wash, float side, float beam) {
    return wash.AddChild("Churn", {side * beam * 0.2f, 0, 0}).Add<ParticleSystem>([&](ParticleSystem& foam) {
        MakeFoam(foam);
        foam.rate = 18;
        foam.lifetime = {0.6f, 1.2f};
        foam.size = {beam * 0.18f, beam * 0.4f};
        foam.speed = {2, beam * 0.9f};
        foam.direction = {side * 0.5f, 0, -1};
        foam.birthExtents = {beam * 0.18f, 0.2f, 2};
    });
}

// `widths` holds the start width in x and the end width in y, so one function makes both the
// spreading wake and the narrowing wash. The end colour is the same hue at zero alpha, which fades
// the ribbon without tinting it.
TrailRenderer& AddRibbon(SceneObject& wave, float seconds, Vec2 widths, Color color) {
    return wave.AddChild("Wake", TO_SURFACE).Add<TrailRenderer>([&](TrailRenderer& ribbon) {
        ribbon.isLevel = true;
        ribbon.step = 8;
        ribbon.flare = 0.9f;
        ribbon.seconds = seconds;
        ribbon.startWidth = widths.x;
        ribbon.endWidth = widths.y;
        ribbon.startColor = color;
        ribbon.endColor = WithAlpha(color, 0);
    });
}

using Emitter = ParticleSystem& (*)(SceneObject& wave, float side, float beam);

// The wave must already hang from its part of the ship, since its parent is taken as the ship
// handler. `unit` may be empty.
ShipWaterTrailController& AddWave(SceneObject& wave, Ref<BaseUnit> unit, float beam, Emitter addEmitter) {
    return wave.Add<ShipWaterTrailController>([&](ShipWaterTrailController& controller) {
        controller._unit = unit;
        controller.frontTrailTransform = wave;
        controller.shipHandler = wave.Parent();
        controller.leftTrail = addEmitter(wave, -1, beam);
        controller.rightTrail = addEmitter(wave, 1, beam);
    });
}

ShipSmokeParticles& MakeFunnelPuff(SceneObject& object) {
    auto& puff = object.Add<ShipSmokeParticles>();
    puff._particles = object.Add<ParticleSystem>([](ParticleSystem& billows) {
        billows.mesh = Billow();
        billows.material = Fluffy();
        billows.playOnEnable = true;
        billows.burst = 7;
        billows.duration = 1.5f;
        billows.lifetime = {1, 1.5f};
        billows.size = {11, 18};
        billows.speed = {20, 70};
        billows.cone = {0, 20};
        billows.drag = 2.6f;
        // This pull has no downward part: it lifts the billows and carries them to one side, while
        // drag soon uses up their first speed.
        billows.gravity = {6, 8, 2};
        billows.spin = {-50, 50};
    });
    return puff;
}

ExplosionEffect& MakeShellBurst(SceneObject& object) {
    AddExplosion(object, 30).playOnEnable = true;
    AddSound(object, sounds::Hit()).playOnEnable = true;
    return object.Add<ExplosionEffect>([](ExplosionEffect& effect) { effect._destroyDelay = 1.1f; });
}

ParticleSystem& AddSplinters(SceneObject& object, int count, float force) {
    return object.AddChild("Splinters", UP * 10.f).Add<ParticleSystem>([&](ParticleSystem& planks) {
        planks.mesh = Chip();
        planks.colors = {Rgb(0xC99A62), Rgb(0x7A5233), Rgb(0x54404A)};
        planks.playOnEnable = true;
        planks.burst = count;
        // Force sets both speed and lifetime, so stronger blasts throw planks farther and for
        // longer. Force 60 gives about 0.86 to 1.09 seconds, force 95 about 1.36 to 1.73.
        planks.lifetime = {force / 70, force / 55};
        planks.size = {4, 8};
        planks.speed = {force * 0.6f, force};
        planks.cone = {15, 55};
        planks.gravity = UP * -130.f;
        planks.spin = {200, 600};
        planks.birthExtents = {5, 2, 12};
        // A single key keeps the planks at full size until they disappear.
        planks.sizeOverLife = {{{0, 1}}};
    });
}

/// Planks fly, and the jolt sends a ring over the water.
EnemyDamagedAnimation& MakePirateHit(SceneObject& object) {
    // Just longer than the longest-lived plank, 60 / 55 or about 1.09 seconds, so removing the
    // effect cuts none of them off. Raise the force below and this must grow too.
    constexpr float SECONDS = 1.1f;
    AddSplinters(object, 6, 60);
    auto& ring = object.AddChild("Ring", UP * 0.6f).Add<MeshRenderer>();
    ring.mesh = Ripple();
    ring.material = Material::Decal();
    const auto spread = [&ring](float seconds) {
        const float share = seconds / SECONDS;
        // The square root makes the ring spread fast and then slow down. A quarter of the way
        // through, the root is 0.5, so the scale is 51 by 85 and the opacity 0.45; at the end it
        // is 76 by 110 and fully clear.
        ring.Object().SetLocalScale(Vec3(26, 1, 60) + Vec3(50, 0, 50) * std::sqrt(share));
        ring.tint = WithAlpha(WHITE, 0.6f * (1 - share));
    };

    auto& effect = object.Add<EnemyDamagedAnimation>();
    effect._destroyDelay = SECONDS;
    effect._curAnim = object.Add<Animation>();
    effect._curAnim->clips = {{.name = "Jolt", .length = SECONDS, .sample = spread}};
    return effect;
}

EnemyDeathAnimation& MakePirateWreck(SceneObject& object) {
    SceneObject& bow = object.AddChild("Bow");
    SceneObject& stern = object.AddChild("Stern");
    bow.Add<MeshRenderer>().mesh = PirateWreckBow();
    stern.Add<MeshRenderer>().mesh = PirateWreckStern();
    AddSplinters(object, 16, 95);
    AddBlastAndBubbles(object, 0).playOnEnable = true;

    auto& effect = object.Add<EnemyDeathAnimation>();
    // The extra second keeps the wreck in place past the sinking time, so it is not removed the
    // moment that runs out.
    effect._destroyDelay = SINKING_SECONDS + 1;
    effect._curAnim = object.Add<Animation>();
    // Pirate wrecks use a constant depth, whereas the player's depends on the ship's levels.
    effect._curAnim->clips = {BreakInTwo(bow, stern, [] { return 55.f; })};
    return effect;
}

}  // namespace

ShipWaterTrailController& AddBowWave(SceneObject& bow, Vec3 stem, float beam, Ref<BaseUnit> unit) {
    SceneObject& wave = bow.AddChild("Bow Wave", stem);
    auto& controller = AddWave(wave, unit, beam, AddBowSpray);
    // The ribbon widens from 0.3 to 5.6 beams, so 7.5 to 140 for a beam of 25. Its middle is
    // clear, leaving the edges to show as the spreading wake.
    AddRibbon(wave, 2.2f, {beam * 0.3f, beam * 5.6f}, WithAlpha(WHITE, 0.66f)).middleOpacity = 0;
    return controller;
}

// Takes the unit from the bow wave, so both controllers follow the same ship; the bow wave must
// therefore be made first.
ShipWaterTrailController& AddWash(SceneObject& stern, Vec3 rudder, float beam, ShipWaterTrailController& bowWave) {
    SceneObject& wash = stern.AddChild("Wash", rudder);
    auto& controller = AddWave(wash, bowWave._unit, beam, AddChurn);
    auto& trails = wash.Add<TrailController>();
    trails._trails = {AddRibbon(wash, 1.7f, {beam * 0.85f, beam * 0.4f}, WithAlpha(PALE_FOAM, 0.6f))};
    // Enabling the bow wave's object clears the wash, so no ribbon is drawn from the ship's old
    // place to its new one.
    bowWave.Object().Add<OnEnabledEventSender>().OnEnabled.Add(&trails, &TrailController::ClearTrails);
    return controller;
}

void MakeShipEffectPools(SceneObject& object) {
    object.AddChild("Funnel Puffs").Add<SmokeBuffer>()._template = {"Funnel Puff", MakeFunnelPuff};
    object.AddChild("Shell Bursts").Add<ExplosionBuffer>()._template = {"Shell Burst", MakeShellBurst};
    // Hits and wrecks share one buffer with a template for each, unlike puffs and bursts, which
    // have a buffer of their own.
    auto& pirates = object.AddChild("Pirate Effects").Add<UnitDamagedAnimationsBuffer>();
    pirates._damagedTemplate = {"Pirate Hit", MakePirateHit};
    pirates._deathTemplate = {"Pirate Wreck", MakePirateWreck};
}

}  // namespace content
