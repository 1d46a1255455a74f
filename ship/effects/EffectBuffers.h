#pragma once

#include "engine/base/RunLocal.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Template.h"
#include "ship/effects/PooledEffects.h"

namespace game {

/// The effects of one kind. More are made only when all are playing.
template <class Effect>
struct EffectStore {
    engine::Template<Effect> recipe;
    engine::Ref<engine::SceneObject> parent;
    engine::Pool<Effect> idle;

    /// An effect is in place before it is switched on, so that its first particles are born there.
    Effect& ShowAt(engine::Vec3 position, engine::Quat rotation) {
        Effect* effect = idle.Take();
        if (!effect) return recipe.Instantiate(position, rotation, *parent);
        effect->Object().SetPosition(position).SetRotation(rotation).SetActive(true);
        return *effect;
    }
};

/// The pool of funnel puffs.
class SmokeBuffer : public engine::Component {
public:
    // Designer data
    engine::Template<ShipSmokeParticles> _template;

    static ShipSmokeParticles& SpawnSmoke(const engine::SceneObject& target);
    static void AddSmokeToBuffer(ShipSmokeParticles& smoke) { _puffs->idle.Put(smoke); }

private:
    void Created() override { *_puffs = {_template, Object()}; }

    static inline engine::RunLocal<EffectStore<ShipSmokeParticles>> _puffs;
};

/// The pool of shell bursts.
class ExplosionBuffer : public engine::Component {
public:
    // Designer data
    engine::Template<ExplosionEffect> _template;

    static void PlayEffect(const engine::SceneObject& target);
    static void AddToBuffer(ExplosionEffect& effect) { _explosions->idle.Put(effect); }

private:
    void Created() override { *_explosions = {_template, Object()}; }

    static inline engine::RunLocal<EffectStore<ExplosionEffect>> _explosions;
};

/// The pools of what is seen when an enemy is hit and when it sinks.
class UnitDamagedAnimationsBuffer : public engine::Component {
public:
    // Designer data
    engine::Template<EnemyDamagedAnimation> _damagedTemplate;
    engine::Template<EnemyDeathAnimation> _deathTemplate;

    static void PlayDamagedAnimation(const engine::SceneObject& target);
    static void PlayDeathAnimation(const engine::SceneObject& target);
    static void AddToBuffer(EnemyDamagedAnimation& effect) { _hits->idle.Put(effect); }
    static void AddToBuffer(EnemyDeathAnimation& effect) { _deaths->idle.Put(effect); }

private:
    void Created() override;

    static inline engine::RunLocal<EffectStore<EnemyDamagedAnimation>> _hits;
    static inline engine::RunLocal<EffectStore<EnemyDeathAnimation>> _deaths;
};

}  // namespace game
