/*
 * Sets up the game's particle effects, each as a system added to the given object. Sizes, speeds
 * and gravity are nearly all multiples of the `size` passed in, while lifetimes, cones and drag
 * are fixed, so an effect looks alike at any scale. Some give off a single burst; twinkle, smoke
 * and flames go through `KeepEmitting` and loop from the moment they are enabled. The main system
 * is returned, so that a caller can still change it, play it or hang further layers on it.
 */
#include "content/effects/Effects.h"

#include "content/effects/Particles.h"

namespace content {

using namespace engine;
using namespace particles;

namespace {

/// The one wind that all smoke leans with.
constexpr Vec3 BREEZE{0.5f, 0, 0.15f};

// Turns shares of an effect's size into a range: 130 with 0.24 and 0.42 gives 31.2 to 54.6.
Spread Times(float size, float min, float max) {
    return {size * min, size * max};
}

void KeepEmitting(ParticleSystem& system, float rate) {
    system.rate = rate;
    system.loop = true;
    system.playOnEnable = true;
}

// What twinkles and sparkles have in common. Callers add the amount, lifetime, size and speed. A
// star grows from nothing to full size in the first 0.3 of its life and then shrinks away, so it
// needs no fade.
void MakeStars(ParticleSystem& stars, Color color) {
    stars.mesh = Star();
    stars.material = Bright();
    stars.facing = ParticleSystem::Facing::Camera;
    stars.colors = {color, color, WHITE};
    stars.spin = {-120, 120};
    stars.sizeOverLife = {{{0, 0}, {0.3f, 1}, {1, 0}}};
}

// A base to be called first, since what the caller sets afterwards replaces it: the fireball keeps
// little more than the spin. It sets no mesh, so sparks and flames stay with the system's own.
void MakeFire(ParticleSystem& fire) {
    fire.material = Bright();
    fire.colors = {Rgb(0xFFE46B), Rgb(0xFFC233), Rgb(0xFF9A2E)};
    fire.endTint = Rgb(0xFF6A50);
    fire.spin = {-180, 180};
}

}  // namespace

ParticleSystem& AddSplash(SceneObject& object, float size) {
    auto& spray = object.Add<ParticleSystem>([&](ParticleSystem& drops) {
        drops.material = Bright();
        drops.colors = {WHITE, WHITE, Rgb(0xC9F4FA)};
        drops.burst = 18;
        drops.lifetime = {0.5f, 0.75f};
        drops.size = Times(size, 0.1f, 0.24f);
        drops.speed = Times(size, 1.5f, 3.2f);
        drops.cone = {2, 22};
        // Speed and gravity both grow with the size, so the timing does not: a drop going straight
        // up turns after 1.5 / 8 = 0.19 to 3.2 / 8 = 0.4, well within its lifetime.
        drops.gravity = UP * (-8 * size);
        drops.sizeOverLife = {{{0, 0.7f}, {0.3f, 1}, {1, 0.2f}}};
    });
    AddLayer(spray, [&](ParticleSystem& rings) {
        rings.mesh = Ripple();
        rings.material = Material::Decal();
        rings.facing = ParticleSystem::Facing::Level;
        rings.burst = 2;
        rings.lifetime = {0.7f, 1.1f};
        rings.size = Times(size, 0.8f, 1.4f);
        // A splash may start just below the surface.
        rings.speed = {12, 12};
        // The strong drag soon ends the rise that this speed gives, which unlike the others does
        // not grow with the size.
        rings.drag = 10;
        rings.endTint = CLEAR;
        // The rings widen to full size while the end tint fades them out.
        rings.sizeOverLife = {{{0, 0.2f, 2}, {1, 1}}};
    });
    return spray;
}

ParticleSystem& AddPuff(SceneObject& object, float size, Color color) {
    return object.Add<ParticleSystem>([&](ParticleSystem& puff) {
        puff.mesh = Billow();
        puff.material = Fluffy();
        puff.colors = {color, Shade(color, 0.94f)};
        puff.burst = 12;
        puff.lifetime = {0.55f, 0.95f};
        puff.size = Times(size, 0.24f, 0.42f);
        puff.speed = Times(size, 1.2f, 2.2f);
        puff.cone = {25, 90};
        puff.drag = 4.5f;
        // Points upwards: once drag has slowed the outward rush, the puff drifts up instead of
        // sinking.
        puff.gravity = UP * (0.5f * size);
        puff.spin = {-60, 60};
    });
}

ParticleSystem& AddSparkle(SceneObject& object, float size, Color color) {
    return object.Add<ParticleSystem>([&](ParticleSystem& stars) {
        MakeStars(stars, color);
        stars.burst = 16;
        stars.lifetime = {0.5f, 1};
        stars.size = Times(size, 0.14f, 0.28f);
        stars.speed = Times(size, 1.2f, 2.6f);
        stars.cone = {0, 85};
        stars.drag = 4;
    });
}

ParticleSystem& AddTwinkle(SceneObject& object, float size, Color color) {
    return object.Add<ParticleSystem>([&](ParticleSystem& stars) {
        MakeStars(stars, color);
        // At this rate and lifetime about 4 * 0.6 = 2.4 to 4 stars are alive at a time.
        KeepEmitting(stars, 4);
        stars.lifetime = {0.6f, 1};
        stars.size = Times(size, 0.2f, 0.36f);
        stars.speed = Times(size, 0.1f, 0.3f);
        stars.birthExtents = Vec3(0.5f, 0.25f, 0.5f) * size;
    });
}

// Three systems, of which the fireball leads and is returned. It is largest after a quarter of its
// life, at 0.1 to 0.16, and the smoke only after 0.45 of its longer one, at 0.34 to 0.45. The
// smoke thus swells from nothing while the fire shrinks, and takes its place.
ParticleSystem& AddExplosion(SceneObject& object, float size) {
    auto& fireball = object.Add<ParticleSystem>([&](ParticleSystem& fire) {
        MakeFire(fire);
        fire.mesh = Billow();
        fire.material = Fluffy();
        fire.colors = {Rgb(0xFFF3A8), Rgb(0xFFE04D), Rgb(0xFFB52E), Rgb(0xFF8A2E)};
        fire.endTint = Rgb(0xFF9070);
        fire.burst = 11;
        fire.lifetime = {0.4f, 0.65f};
        fire.size = Times(size, 0.24f, 0.46f);
        fire.speed = Times(size, 1.8f, 3.6f);
        fire.sizeOverLife = {{{0, 0.5f, 4}, {0.25f, 1}, {1, 0, -2}}};
        fire.cone = {0, 85};
        fire.drag = 7;
    });
    AddLayer(fireball, [&](ParticleSystem& sparks) {
        MakeFire(sparks);
        sparks.burst = 10;
        sparks.lifetime = {0.4f, 0.7f};
        sparks.size = Times(size, 0.05f, 0.1f);
        sparks.speed = Times(size, 2, 3.6f);
        sparks.cone = {10, 70};
        sparks.drag = 1.5f;
        // Sparks fall, while the smoke below rises and leans with the wind.
        sparks.gravity = UP * (-5 * size);
    });
    AddLayer(fireball, [&](ParticleSystem& smoke) {
        smoke.mesh = Billow();
        smoke.material = Fluffy();
        smoke.colors = {Rgb(0x5B5F6B), Rgb(0x787D8A)};
        smoke.burst = 5;
        smoke.lifetime = {0.75f, 1};
        smoke.size = Times(size, 0.28f, 0.45f);
        smoke.speed = Times(size, 0.8f, 1.5f);
        smoke.cone = {10, 65};
        smoke.drag = 3;
        smoke.gravity = (UP + BREEZE) * size;
        smoke.sizeOverLife = {{{0, 0}, {0.45f, 1}, {1, 0}}};
    });
    return fireball;
}

ParticleSystem& AddConfetti(SceneObject& object, float size) {
    return object.Add<ParticleSystem>([&](ParticleSystem& paper) {
        paper.mesh = Chip();
        paper.material = Bright();
        paper.colors = {Rgb(0xFF5A5F), Rgb(0xFFC933), Rgb(0x5FD068), Rgb(0x4D8DFF), Rgb(0xC77DFF), WHITE};
        paper.burst = 70;
        paper.lifetime = {1.5f, 2.3f};
        paper.size = Times(size, 0.045f, 0.07f);
        paper.speed = Times(size, 1.5f, 3.6f);
        paper.cone = {4, 42};
        paper.drag = 3.2f;
        paper.gravity = UP * (-0.42f * size);
        paper.spin = {250, 650};
        // Stays at full size for most of its life: a chip that lasts 2 shrinks only in the last
        // 0.4.
        paper.sizeOverLife = {{{0, 1}, {0.8f, 1}, {1, 0}}};
    });
}

ParticleSystem& AddSmoke(SceneObject& object, float size, Color color) {
    return object.Add<ParticleSystem>([&](ParticleSystem& smoke) {
        KeepEmitting(smoke, 4);
        smoke.mesh = Billow();
        smoke.material = Fluffy();
        smoke.colors = {color, Shade(color, 0.92f)};
        smoke.lifetime = {1.4f, 1.9f};
        smoke.size = Times(size, 0.75f, 1.15f);
        smoke.speed = Times(size, 2, 2.6f);
        smoke.cone = {0, 12};
        smoke.drag = 0.6f;
        // The breeze has no upward part, so the smoke climbs by its starting speed alone and bends
        // over as drag wears that down.
        smoke.gravity = BREEZE * (2 * size);
        smoke.spin = {-40, 40};
        smoke.sizeOverLife = {{{0, 0.3f, 2}, {0.45f, 1}, {1, 0, -2}}};
    });
}

ParticleSystem& AddFlames(SceneObject& object, float size) {
    return object.Add<ParticleSystem>([&](ParticleSystem& fire) {
        MakeFire(fire);
        KeepEmitting(fire, 24);
        fire.lifetime = {0.3f, 0.5f};
        fire.size = Times(size, 0.5f, 0.85f);
        fire.speed = Times(size, 2.2f, 3.4f);
        fire.cone = {0, 12};
        // No height, so that all flames start from one level.
        fire.birthExtents = Vec3(0.3f, 0, 0.3f) * size;
    });
}

}  // namespace content
