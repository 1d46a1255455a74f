/*
 * Moves a pooled shell along the path that its MoveProjectile works out, and settles how the
 * flight ends. Init arms a shell from the pool; physics steps then fly it and look for water,
 * while trigger contacts look for an enemy. Both paths share _isUsedUp, which a hit sets and the
 * next Init clears.
 */
#include "ship/battle/Projectile.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/screen/AffectedArea.h"
#include "ship/effects/EffectBuffers.h"
#include "ship/health/HealthSystem.h"

namespace game {

using namespace engine;

namespace {

constexpr float SPLASH_HEIGHT = 0.1f;

}  // namespace

void Projectile::Init(ProjectilePool& pool, HealthSystem& master, MoveProjectile move) {
    _pool = pool;
    _master = master;
    _move = std::move(move);
    _isUsedUp = false;
}

void Projectile::ReturnToPool() {
    if (_pool) _pool->Put(*this);
    Object().SetActive(false);
}

// A used-up shell no longer moves, but the water check still runs. At y = 0.5 the step ends early;
// at y = 0.05 the shell splashes.
void Projectile::PhysicsStep() {
    if (!_isUsedUp) Fly();
    if (Object().Position().y >= SPLASH_HEIGHT) return;
    HideMarker();
    Splash();
    OnHitInWater.Raise();
}

void Projectile::Fly() {
    if (_move.ShowMeAffectedArea()) ShowMarker();

    const Vec3 from = Object().Position();
    const Vec3 to = _move.FixUpdatePosition(from);
    Object().SetPosition(to);
    // A step that leaves the shell in place gives no direction to face, so the last rotation
    // stays.
    if (const Vec3 direction = Normalized(to - from); direction != Vec3(0))
        Object().SetRotation(LookRotation(direction));

    // The scale is the distance still to fly: 30 at 30 units from the target, 2 at 2 units.
    if (_marker) _marker->SetScale(glm::distance(to, _move.TargetPosition()));
}

void Projectile::TriggerEntered(Collider& other) {
    if (_isUsedUp || !other.HasTag(_move.EnemyTag())) return;
    auto* victim = other.Object().Get<HealthSystem>();
    // The ship that fired is passed over, even if it bears the enemy tag.
    if (!victim || victim == _master.Get()) return;

    HideMarker();
    victim->ApplyDamage(_move.Damage());
    // Set before the event, so a second ship touched by the same shell takes no damage.
    _isUsedUp = true;
    OnHitInEnemy.Raise();
    ExplosionBuffer::PlayEffect(Object());
}

void Projectile::Splash() {
    if (!_splash) _splash = _splashTemplate.Instantiate();
    _splash->Object().SetPosition(Object().Position());
    _splash->Play();
    _splash->Object().Require<AudioSource>().Play();
}

void Projectile::ShowMarker() {
    if (!_marker) _marker = _markerTemplate.Instantiate();
    _marker->Object().SetPosition(_move.TargetPosition() + UP * _heightAffectedArea).SetActive(true);
}

void Projectile::HideMarker() {
    if (_marker) _marker->Object().SetActive(false);
}

Projectile& ProjectilePool::Take() {
    return _idle.TakeOr([this]() -> Projectile& { return _template.Instantiate(); });
}

}  // namespace game
