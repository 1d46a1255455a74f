/*
 * Opens a gift box once and hands its reward to CoinsAnimation. SetUp waits for the game to load,
 * destroys a box that is used up or has no ID, and otherwise starts listening to the trigger. The
 * opening begins in OnPlayerEnter, or in OnPortBuilded if the ship came while the port was
 * unbuilt, and isTriggered lets only one of them through. Both lead to StartAnimation, whose clip
 * calls OnOpen to pay, record the use and schedule the removal.
 */
#include "offers/rewards/GiftBoxLogic.h"

#include "core/ports/Port.h"
#include "core/save/GameSaver.h"
#include "core/save/UniqueObjectID.h"
#include "core/startup/GameStateController.h"
#include "core/zones/PlayerTrigger.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "offers/rewards/CoinsAnimation.h"
#include "presentation/tweens/TweenBase.h"

namespace game {

using namespace engine;

namespace {
constexpr float SOUND_DELAY = 0.15f;
constexpr float PAUSE_AFTER_APPEARING = 0.2f;
}  // namespace

void GiftBoxLogic::OnOpen() {
    coinsAnim->PlayAnimFromWorld(Object().Position(), reward, true, true);
    GameSaver::Save().GiftBoxesData.FindOrAdd({uniqId->Value()}).WasUsed = true;
    // Needed although the burst has called SaveChanged too: that call came before WasUsed was set.
    GameSaver::SaveChanged();
    After(disableDelay, [this] { OnEndCoinsAnim(); });
}

void GiftBoxLogic::Started() {
    RunToCompletion([this] { return SetUp(); });
}

Routine GiftBoxLogic::SetUp() {
    co_await Until(GameStateController::IsGameLoadCompletedFully);
    uniqId = Object().Get<UniqueObjectID>();
    port = Object().GetInParents<Port>();
    // IsPortUnbuilt asks for the port's build state right after this, so the build logic has to be
    // initialized by then.
    if (port && port->HasBuildableObjectComponent()) co_await Until([this] { return port->IsBuildLogicInitialized(); });
    if (IsPortUnbuilt()) {
        port->OnBuildingCompleted.Add(this, &GiftBoxLogic::OnPortBuilded);
        scaleTween->Object().SetLocalScale(Vec3(0));
    }

    const bool hasId = !uniqId->Value().empty();
    if (!hasId) Log::Error("ID not assigned! Disable gift {} in {}", Object().Name(), Object().Parent()->Name());
    // The order of the test matters: without an ID it stops at the first half, and no record is
    // added for an empty key.
    if (!hasId || GameSaver::Save().GiftBoxesData.FindOrAdd({uniqId->Value()}).WasUsed) {
        Object().Destroy();
        co_return;
    }
    coinsAnim = CoinsAnimation::Instance.Get();
    anim = Object().Get<Animation>();
    // Subscribed last, when uniqId, coinsAnim and anim, which the opening uses, are all set.
    trigger->OnTriggerEnterEvent.Add(this, &GiftBoxLogic::OnPlayerEnter);
}

bool GiftBoxLogic::IsPortUnbuilt() const {
    return port && port->HasBuildableObjectComponent() && !port->IsBuilded();
}

void GiftBoxLogic::OnPlayerEnter(PlayerUnit&) {
    if (isTriggered) return;
    // Noted before the port is checked, so a visit to a locked or unbuilt port still counts when
    // OnPortBuilded runs.
    needToOpen = true;
    if ((port && !port->IsUnlockedByCloud()) || IsPortUnbuilt()) return;
    isTriggered = true;
    StartAnimation();
}

void GiftBoxLogic::OnPortBuilded() {
    if (!needToOpen || isTriggered) return;
    isTriggered = true;
    Run(AppearAndOpen());
}

Routine GiftBoxLogic::AppearAndOpen() {
    scaleTween->Execute(true);
    co_await Until([this] { return scaleTween->IsCompleted(); });
    co_await Seconds(PAUSE_AFTER_APPEARING);
    StartAnimation();
}

void GiftBoxLogic::StartAnimation() {
    audioEffect->PlayDelayed(SOUND_DELAY);
    vfx->Play();
    anim->Play(openAnim);
}

void GiftBoxLogic::OnEndCoinsAnim() {
    // Added only now because AppearAndOpen runs the same tween: with an earlier subscription, the
    // end of the scaling in would destroy the box before it opened.
    scaleTween->OnComplete.Add(this, &GiftBoxLogic::OnEndDisable);
    scaleTween->Execute(false);
}

}  // namespace game
