/*
 * Fixes a particle's whole flight at birth, then works out from the clock where it is when it is
 * drawn. Play throws the burst and starts the Emission routine, which calls Emit frame by frame;
 * EmitAt adds the particles, and Draw skips those whose life is over. `_isPlayDue` carries a Play
 * that came too early over to Enabled.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

/// Apart from the game's generator, so that changing an effect changes nothing in play.
RunLocal<Rng> scatter;
// A radius of 0.5 makes it 1 across, so a particle's size is its width.
RunLocal<Asset<Mesh>> whiteBall{[] { return MeshBuilder().Ball({}, 0.5f, WHITE, 0).Finish(); }};

float Roll(Spread spread) {
    return scatter->Range(spread.min, spread.max);
}

}  // namespace

void ParticleSystem::Play() {
    // While an object is being switched on, some of its components are enabled before others.
    _isPlayDue = !IsActiveAndEnabled() && IsSwitchedOn() && Object().IsActive();
    if (!IsActiveAndEnabled()) return;
    for (const Ref<ParticleSystem>& layer : layers) layer->Play();
    Emit(burst);
    // A running loop keeps its routine and the fraction it owes; without `loop`, a repeated Play
    // starts the duration again.
    if (loop && IsEmitting()) return;
    _emission.Cancel();
    // With `loop` the routine runs even at rate 0, so IsEmitting stays true until it is stopped.
    if (rate > 0 || loop) _emission = Run(Emission());
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& layer : layers) {
        if (layer) layer->Stop();
    }
    _emission.Cancel();
}

void ParticleSystem::EmitAt(Vec3 worldPosition, int count) {
    if (count <= 0 || !IsActiveAndEnabled()) return;
    std::erase_if(_particles,
                  [](const Particle& particle) { return Time::Now() - particle.birth >= particle.lifetime; });
    const Quat rotation = Object().Rotation();
    const Quat aim = rotation * LookRotation(direction);
    for (int i = 0; i < count; ++i) {
        // Tilts FORWARD about a random axis across it before turning it to `direction`, so the
        // cone lies around that direction.
        Vec3 heading = aim * AngleAxis(Roll(cone), Vec3(scatter->OnUnitCircle(), 0)) * FORWARD;
        // The heading is not made unit length again: one aimed 60 degrees above level drifts at
        // half its rolled speed.
        if (driftsLevel) heading.y = 0;
        _particles.push_back({.birth = Time::Now(),
                              .lifetime = Roll(lifetime),
                              .size = Roll(size),
                              .spin = Roll(spin),
                              .turn = Roll({0, 360}),
                              .origin = worldPosition + rotation * scatter->InsideBox(birthExtents),
                              .velocity = heading * Roll(speed),
                              .axis = Normalized(scatter->InsideBox(Vec3(1)) + UP * 0.01f),
                              .color = scatter->Pick(colors)});
        _lastDeath = std::max(_lastDeath, Time::Now() + _particles.back().lifetime);
    }
}

Routine ParticleSystem::Emission() {
    float owed = 0;
    for (const double start = Time::Now(); loop || Time::Now() - start < duration;) {
        co_await NextFrame();
        // Carries the fraction over between frames. At rate 30 and 0.02 s a frame, 0.6 is owed and
        // none is born, then 1.2 gives one and leaves 0.2.
        owed += rate * Time::Delta();
        const int due = int(owed);
        owed -= float(due);
        Emit(due);
    }
}

Vec3 ParticleSystem::PositionOf(const Particle& particle, float age) const {
    // The integral of a speed that decays as exp(-drag * age). With drag 2, one second carries a
    // particle as far as 0.43 s would without it. Zero drag needs its own case, to avoid dividing
    // by zero.
    const float travelTime = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    return particle.origin + particle.velocity * travelTime + gravity * (age * age / 2);
}

Bounds ParticleSystem::WorldBounds() const {
    Vec3 min = Object().Position(), max = min;
    for (const Particle& particle : _particles) {
        min = glm::min(min, particle.origin);
        max = glm::max(max, particle.origin);
    }
    // Drag is left out, as it only shortens the flight.
    const Vec3 reach = speed.max * lifetime.max + glm::abs(gravity) * (lifetime.max * lifetime.max / 2) + 4 * size.max;
    return Bounds::Between(min - reach, max + reach);
}

void ParticleSystem::Draw(DrawList& list) const {
    for (const Particle& particle : _particles) {
        const auto age = float(Time::Now() - particle.birth);
        const float life = age / particle.lifetime;
        if (life >= 1) continue;
        const float angle = particle.turn + particle.spin * age;
        const Quat rotation = facing == Facing::Camera ? list.cameraRotation * AngleAxis(angle, FORWARD)
                                                       : AngleAxis(angle, facing == Facing::Level ? UP : particle.axis);
        list.AddMesh(mesh ? mesh : *whiteBall, *material,
                     Pose(PositionOf(particle, age), rotation, Vec3(particle.size * sizeOverLife.Evaluate(life))),
                     particle.color * Lerp(WHITE, endTint, life));
    }
}

void ParticleSystem::Enabled() {
    Renderer::Enabled();
    if (playOnEnable || _isPlayDue) Play();
}

void ParticleSystem::Disabled() {
    Renderer::Disabled();
    // Stop reaches the layers too, but their living particles stay, as Clear empties this system
    // alone.
    Stop();
    Clear();
}

}  // namespace engine
