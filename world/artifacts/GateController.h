#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class AmbientTween;
class ArtifactsContainer;
class CurrencyHolder;
class ResourceLoader;

/// The crystal gate, inside a cloud that is paid in crystals: lights a socket for each, and opens with the cloud.
class GateController : public engine::Component {
public:
    static constexpr const char* GATE_ANIM_KEY = "Open";

    // Designer data
    /// The cloud's own. It is moved to the next free socket, since crystals fly to it.
    engine::Ref<CurrencyHolder> currencyHolder;
    engine::Ref<ResourceLoader> resourceLoader;
    /// A socket's pulse: its size against the socket's at rest, and its length.
    float scale = 1.4f;
    float duration = 0.6f;
    engine::Ref<engine::Animator> gateAnim;
    engine::Ref<engine::ParticleSystem> vfx;
    engine::Ref<engine::AudioSource> crystalSfx;
    engine::Ref<engine::AudioSource> gateSfx;
    /// The sockets, in filling order.
    std::vector<engine::Ref<AmbientTween>> crystals;
    engine::Asset<ArtifactsContainer> container;

private:
    void Started() override;
    engine::Routine Restore();
    void Init();
    void AnimCrystalsWithoutSFX(int length);
    void AnimCrystal(engine::SceneObject& crystal, bool isEnable) const;
    void LightNextSocket();
    void SetHolderPosition() const;
    void CheckArtifactCrystals() const;
    void OnCurrencyValueChanged();
    void OnUnlocked();
    engine::SceneObject& SocketOrFirst(std::size_t index) const;

    float startScale = 1;
    std::size_t currCrystalId = 0;
};

}  // namespace game
