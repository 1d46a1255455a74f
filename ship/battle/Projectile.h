#pragma once

#include "engine/scene/Pool.h"
#include "engine/scene/Template.h"
#include "ship/battle/MoveProjectile.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class AffectedArea;
class HealthSystem;
class ProjectilePool;

/// A shell. It flies until it hits an enemy or the water; its template binds ReturnToPool to both.
class Projectile : public engine::Component {
public:
    // Designer data
    /// With an audio source on the same object.
    engine::Template<engine::ParticleSystem> _splashTemplate;
    engine::Template<AffectedArea> _markerTemplate;
    /// Of the marker above the aim point.
    float _heightAffectedArea = 1;

    engine::Event<> OnHitInEnemy;
    engine::Event<> OnHitInWater;

    void Init(ProjectilePool& pool, HealthSystem& master, MoveProjectile move);
    void ReturnToPool();

private:
    void PhysicsStep() override;
    void TriggerEntered(engine::Collider& other) override;
    void Fly();
    void Splash();
    void ShowMarker();
    void HideMarker();

    engine::Ref<engine::ParticleSystem> _splash;
    engine::Ref<AffectedArea> _marker;
    engine::Ref<ProjectilePool> _pool;
    engine::Ref<HealthSystem> _master;
    bool _isUsedUp = false;
    MoveProjectile _move;
};

/// The shells of one gun. They belong to no ship, so they fly on when theirs has sunk.
class ProjectilePool : public engine::Component {
public:
    // Designer data
    engine::Template<Projectile> _template;

    /// The shell that has been idle longest, or a new one.
    Projectile& Take();
    void Put(Projectile& shell) { _idle.Put(shell); }

private:
    engine::Pool<Projectile> _idle;
};

}  // namespace game
