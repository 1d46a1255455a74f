#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/base/Rng.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A value drawn anew for each particle.
struct Spread {
    float min = 0, max = min;
};

/// Throws out small meshes that fly, tumble, shrink and fade in world space. Disabling it clears them.
class ParticleSystem : public Renderer {
public:
    /// How the particles are turned.
    enum class Facing { Tumbling, Level, Camera };

    // Designer data
    /// About 1 across; a white ball when not set.
    Asset<Mesh> mesh;
    /// Lit is the cheapest, but cannot fade: shrink the particles instead.
    std::shared_ptr<Material> material = Material::Lit();
    Facing facing = Facing::Tumbling;
    bool playOnEnable = false;
    /// Particles at the moment of Play.
    int burst = 0;
    /// Particles a second, for `duration` seconds or, with `loop`, until stopped.
    float rate = 0;
    float duration = 1;
    bool loop = false;
    Spread lifetime{1};
    Spread size{1};
    Spread speed{0};
    /// Degrees a second.
    Spread spin{0};
    /// Half the size of the box, around the object, in which particles are born.
    Vec3 birthExtents{0};
    /// They leave within `cone` degrees of this local direction.
    Vec3 direction = UP;
    Spread cone{0};
    /// They neither rise nor sink however the object leans, as foam on water.
    bool driftsLevel = false;
    /// Acceleration in world space.
    Vec3 gravity{0};
    /// Share of its own speed that a particle loses a second.
    float drag = 0;
    /// Each particle takes one of these, and fades to itself times `endTint`.
    std::vector<Color> colors{WHITE};
    Color endTint = WHITE;
    /// The factor on its size, over a life from 0 to 1.
    Curve sizeOverLife{{{0, 0.4f}, {0.2f, 1}, {1, 0}}};
    /// The other layers of the same effect, which play and stop with this one.
    std::vector<Ref<ParticleSystem>> layers;

    void Play();
    /// Stops emitting; the particles live on.
    void Stop();
    void Clear() { _particles.clear(); }
    void Emit(int count) { EmitAt(Object().Position(), count); }
    void EmitAt(Vec3 worldPosition, int count);
    bool IsEmitting() const { return _emission.IsRunning(); }
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return IsEmitting() || (!_particles.empty() && Time::Now() < _lastDeath); }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

private:
    /// A particle is never stepped: where it is follows from its age.
    struct Particle {
        double birth;
        float lifetime, size, spin, turn;
        Vec3 origin, velocity, axis;
        Color color;
    };

    void Enabled() override;
    void Disabled() override;
    Routine Emission();
    Vec3 PositionOf(const Particle& particle, float age) const;

    std::vector<Particle> _particles;
    double _lastDeath = 0;
    bool _isPlayDue = false;
    RoutineHandle _emission;
};

}  // namespace engine
