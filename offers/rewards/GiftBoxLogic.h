#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Animation;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class CoinsAnimation;
class PlayerTrigger;
class PlayerUnit;
class Port;
class TweenBase;
class UniqueObjectID;

/// A present that bursts into coins, once: when the ship reaches it, or when the port that it belongs to is built.
class GiftBoxLogic : public engine::Component {
public:
    // Designer data
    int reward = 100;
    float disableDelay = 2;
    engine::Ref<PlayerTrigger> trigger;
    /// Forward scales the box in.
    engine::Ref<TweenBase> scaleTween;
    engine::Ref<engine::ParticleSystem> vfx;
    /// A clip of the Animation on this object, with a cue that calls OnOpen.
    std::string openAnim;
    engine::Ref<engine::AudioSource> audioEffect;

    void OnOpen();

private:
    void Started() override;
    engine::Routine SetUp();
    bool IsPortUnbuilt() const;
    void OnPlayerEnter(PlayerUnit& player);
    void OnPortBuilded();
    engine::Routine AppearAndOpen();
    void StartAnimation();
    void OnEndCoinsAnim();
    void OnEndDisable() { Object().Destroy(); }

    engine::Ref<UniqueObjectID> uniqId;
    engine::Ref<CoinsAnimation> coinsAnim;
    engine::Ref<engine::Animation> anim;
    engine::Ref<Port> port;
    bool isTriggered = false;
    /// The ship has been here.
    bool needToOpen = false;
};

}  // namespace game
