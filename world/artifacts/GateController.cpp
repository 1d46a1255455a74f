/*
 * Lights a gate's crystal sockets one by one as crystals are paid in, and opens the gate when its
 * cloud is unlocked. Restore first rebuilds the saved look without sound, then listens for
 * payments and for the unlocking. currCrystalId is the next socket to light, and the gate's
 * currencyHolder moves along with it.
 */
#include "world/artifacts/GateController.h"

#include "core/currency/ClampedToInt.h"
#include "core/currency/CurrencyHolder.h"
#include "core/loaders/ResourceLoader.h"
#include "core/startup/GameStateController.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "presentation/tweens/SpecialTweens.h"
#include "ship/units/PlayerUnit.h"
#include "world/artifacts/ArtifactData.h"
#include "world/clouds/CloudPack.h"

namespace game {

using namespace engine;

void GateController::Started() {
    vfx->Stop();
    // Read before Restore shrinks the unlit crystals to zero, as it is the size that lit ones
    // return to.
    startScale = SocketOrFirst(0).LocalScale().x;
    SetHolderPosition();
    RunToCompletion([this] { return Restore(); });
}

Routine GateController::Restore() {
    const Ref<CloudPack> cloud = Object().GetInParents<CloudPack>();
    // Before the full load the wallet may not be restored, and crystals that the player has would be granted again.
    co_await Until([&] { return cloud->IsInitialized() && GameStateController::IsGameLoadCompletedFully(); });

    // An open gate gets all its sockets lit and its open look, and needs no listeners.
    if (cloud->IsUnlocked()) {
        AnimCrystalsWithoutSFX(int(crystals.size()));
        gateAnim->SetTrigger(GATE_ANIM_KEY);
        vfx->Play();
        co_return;
    }
    Init();
    currencyHolder->OnMoneyAdded.Add(this, &GateController::OnCurrencyValueChanged);
    cloud->OnUnlocked.Add(this, &GateController::OnUnlocked);
}

void GateController::Init() {
    AnimCrystalsWithoutSFX(resourceLoader->CurrentCount());
    CheckArtifactCrystals();
}

void GateController::AnimCrystalsWithoutSFX(int length) {
    for (int i = 0; i < std::ssize(crystals); ++i) {
        if (i < length) {
            // Lights by currCrystalId, not by i, so the two agree only when counting starts at
            // socket 0. With five crystals and a length of 2, sockets 0 and 1 light up and 2 to 4
            // shrink to nothing.
            LightNextSocket();
        } else {
            AnimCrystal(crystals[std::size_t(i)]->Object(), false);
        }
    }
}

void GateController::AnimCrystal(SceneObject& crystal, bool isEnable) const {
    if (!isEnable) {
        crystal.SetLocalScale(Vec3(0));
        return;
    }
    const float half = duration * 0.5f;
    // Swells, then settles: with startScale 1, scale 1.5 and duration 0.4, it grows to 1.5 in 0.2
    // s and returns to 1 in another 0.2 s.
    tween::Scale(crystal, Vec3(startScale * scale), half)
        .SetEase(Ease::InQuart)
        .OnComplete(&crystal, [&crystal, rest = Vec3(startScale), half] {
            tween::Scale(crystal, rest, half).SetEase(Ease::InQuart);
        });
}

void GateController::LightNextSocket() {
    // Payments after the last socket light nothing.
    if (currCrystalId >= crystals.size()) return;
    AnimCrystal(crystals[currCrystalId++]->Object(), true);
    SetHolderPosition();
}

void GateController::SetHolderPosition() const {
    currencyHolder->Object()
        .SetPosition(SocketOrFirst(currCrystalId).Position())
        .SetRotation(SocketOrFirst(currCrystalId + 1).Rotation());
}

SceneObject& GateController::SocketOrFirst(std::size_t index) const {
    // The fallback needs at least one crystal in the list, already in Started.
    return crystals.at(index < crystals.size() ? index : 0)->Object();
}

void GateController::CheckArtifactCrystals() const {
    CurrencyHolder& purse = PlayerUnit::Instance->CrystalsHolder();
    // Each completed artifact should be matched by a crystal in the purse or the gate. With three
    // completed, one in the purse and one in the gate, one is granted, which makes up for a reward
    // that never landed. The sum is done in 64 bits before it is clamped; a surplus gives a
    // negative number and changes nothing.
    const int missing = ClampedToInt(std::int64_t(container->GetArtifactsCountByState(ArtifactState::Complete)) -
                                     purse.CurrencyCount() - currencyHolder->CurrencyCount());
    if (missing > 0) purse.AddMoney(missing);
}

void GateController::OnCurrencyValueChanged() {
    crystalSfx->Play();
    // One socket for each event, whatever the amount added.
    LightNextSocket();
}

void GateController::OnUnlocked() {
    for (const auto& crystal : crystals) crystal->Play();
    vfx->Play();
    gateSfx->Play();
    gateAnim->SetTrigger(GATE_ANIM_KEY);
}

}  // namespace game
