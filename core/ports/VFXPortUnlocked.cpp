#include "core/ports/VFXPortUnlocked.h"

#include "core/ports/Port.h"
#include "presentation/audio/SoundPlayers.h"

namespace game {

using namespace engine;

void VFXPortUnlocked::Started() {
    port = Object().GetInParents<Port>();
    for (const SceneObject* child : Object().Children()) {
        auto* effect = child->Get<ParticleSystem>();
        if (effect && child->IsActiveSelf()) particles.emplace_back(effect);
    }
    RunToCompletion([this] { return Subscribe(); });
}

Routine VFXPortUnlocked::Subscribe() {
    // By the next frame a port that is restored as open has announced it, and that is nothing to celebrate.
    co_await NextFrame();
    if (!port) co_return;
    (port->HasBuildableObjectComponent() ? port->OnBuildingCompleted : port->OnUnlocked)
        .Add(this, &VFXPortUnlocked::Play);
}

void VFXPortUnlocked::Play() {
    if (!Object().IsActive()) return;
    Run(PlayParticles());
    soundPlayer->PlayRandom();
}

Routine VFXPortUnlocked::PlayParticles() {
    co_await Seconds(startDelay);
    for (const Ref<ParticleSystem>& effect : particles) {
        effect->Play();
        co_await Seconds(delayBetweenVFX);
    }
}

}  // namespace game
