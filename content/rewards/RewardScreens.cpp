/*
 * Builds two displays on screens of their own: a burst of ten coins that flies to the coin
 * counter, and a bar that shows the progress of opening a world part. It creates the objects, sets
 * the durations, easing and end values of their tweens, and hands those tweens to CoinsAnimation
 * and WorldOpenProgressbarUI. The one motion written out here is the burst's opening fan, a clip
 * that places the coins itself and ends by calling back into CoinsAnimation.
 */
#include "content/rewards/RewardScreens.h"

#include "content/cargo/Currency.h"
#include "content/sounds/Sounds.h"
#include "content/widgets/Widgets.h"
#include "engine/animation/Animation.h"
#include "offers/rewards/CoinsAnimation.h"
#include "presentation/tweens/AlphaTweens.h"
#include "presentation/tweens/AnchoredTweens.h"
#include "presentation/tweens/FillTweens.h"
#include "presentation/tweens/PositionTweens.h"
#include "presentation/tweens/ScaleTweens.h"
#include "world/opening/WorldOpenProgressbarUI.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr float INTRO_SECONDS = 0.55f;

/// The coins spring from the middle into a loose double ring.
AnimationClip FanOut(CoinsAnimation& burst) {
    // Coins sit 360 / 10 = 36 degrees apart, even ones at radius 190 and odd ones at 110: coin 0
    // stops at 190 straight up, coin 1 at 110, turned 36 degrees. OutBack rises past 1 before it
    // settles, so the coins overshoot these places and swing back. The loop indexes the list up to
    // BURST_COINS, so it has to be full before the clip plays.
    const auto sample = [&burst](float seconds) {
        const float spread = Eased(Ease::OutBack, seconds / INTRO_SECONDS);
        for (int i = 0; i < BURST_COINS; ++i) {
            const Vec3 place = Euler(0, 0, 360.f * float(i) / BURST_COINS) * UP * (i % 2 ? 110.f : 190.f);
            burst.coins[i]->Object().SetLocalPosition(place * spread);
        }
    };
    // The cue falls on the clip's last moment, so EndAnim runs once the coins have reached their
    // places.
    return {.name = "Fan out", .length = INTRO_SECONDS, .sample = sample, .cues = {{INTRO_SECONDS, [&burst] {
                                                                                        burst.EndAnim();
                                                                                    }}}};
}

void MakeCoinBurst(SceneObject& screen, SceneObject& counter) {
    SceneObject& object = AddElement(screen, "Coin burst", {}).Object();
    auto& burst = object.Add<CoinsAnimation>();
    burst.delay = 0.07f;
    for (int i = 0; i < BURST_COINS; ++i) {
        SceneObject& coin = AddIcon(object, "coin", Sized(104, 104)).Object();
        auto& flight = coin.Add<ChangePositionToTransformTween>();
        flight.target = counter;
        flight._duration = 0.6f;
        flight._easeType = Ease::InBack;
        // Hooked to each of the ten flights, so AddMoney runs once per landed coin and not once
        // per burst.
        flight.OnComplete.Add(&burst, &CoinsAnimation::AddMoney);
        flight.OnComplete.Add(&coin, [&coin] { coin.SetActive(false); });
        burst.coins.emplace_back(flight);
    }
    object.Add<Animation>().clips = {FanOut(burst)};
}

ImageFillAmountTween& AsSlider(ui::Image& bar, float seconds) {
    bar.fill = ui::Image::Fill::Horizontal;
    auto& slider = bar.Object().Add<ImageFillAmountTween>();
    slider._duration = seconds;
    slider._easeType = Ease::OutCubic;
    return slider;
}

void AddProgressPanel(WorldOpenProgressbarUI& bar) {
    SceneObject& root = AddElement(bar.Object(), "Progress", Sized(900, 200)).Object();
    auto& pop = root.Add<ChangeScaleTween>();
    pop._duration = 0.35f;
    pop._easeType = Ease::OutQuart;
    pop._overrideCurrentScale = true;
    pop._targetScale = Vec3(1);
    bar._mainRootObject = root;
    bar._mainAnimationTween = pop;

    SceneObject& panel = AddPanel(root, "Panel", FILL).Object();
    // The push scales the panel while the pop scales its parent, so the two tweens never write the
    // same object's scale.
    auto& push = panel.Add<PushScaleTween>();
    push._duration = 0.45f;
    push._scaleChange = Vec3(0.1f);
    bar._pushScaleTween = push;
    bar._nameText = AddLabel(panel, "", {ui::TOP, {0, -22}, {820, 70}}, 52);

    // The green strip is a child that covers the pale one. Started together, the pale strip
    // arrives after 0.35 seconds and the green one after 0.55, so a gain shows first as a pale
    // stretch.
    ui::Image& ahead = AddBar(panel, "Bar", {ui::BOTTOM_LEFT, {40, 34}, {760, 60}}, Rgb(0xC9F7C0));
    bar._progressBackSlider = AsSlider(ahead, 0.35f);
    bar._progressMainSlider =
        AsSlider(AddBox(ahead.Object(), "Earned", FILL, palette::GREEN, ahead.cornerRadius), 0.55f);
    bar._coinPosition = AddElement(panel, "Prize", {ui::BOTTOM_RIGHT, {-90, 64}}).Object();
    AddIcon(*bar._coinPosition, "coin", Sized(104, 104));
}

void AddRewardText(WorldOpenProgressbarUI& bar) {
    // A sibling of the Progress object, not its child, so the pop's scaling leaves this text
    // alone.
    ui::Text& text = AddOutlinedLabel(bar.Object(), "", Sized(800, 150), 120, palette::GOLD);
    bar._coinsRootObject = text.Object();
    bar._addedCoinsText = text;
    bar._coinIconCode = COIN_CODE;

    auto& slide = text.Object().Add<MoveAnchoredTween>();
    slide._duration = 0.5f;
    slide._easeType = Ease::OutBack;
    slide._startPosition = {0, 190};
    slide._endPosition = {0, 290};
    bar._moveCoinsTextTween = slide;

    auto& fade = text.Object().Add<TextMeshUGUIAlphaTween>();
    fade._duration = 0.25f;
    fade._overrideAlphaAtStart = true;
    fade._targetAlpha = 1;
    bar._textAlphaTween = fade;
}

void MakeProgressBar(SceneObject& screen) {
    // Low on the screen, above the round buttons: the camera shows what has opened at the top.
    constexpr float ABOVE_BUTTONS = BANNER_HEIGHT + 2 * MARGIN + 180 + 100;
    SceneObject& object = AddElement(screen, "World opening", {ui::BOTTOM, {0, ABOVE_BUTTONS}}).Object();
    auto& bar = object.Add<WorldOpenProgressbarUI>();
    bar._delayBeforeHide = 1.9f;
    bar._delayBeforeHideCoins = 1.5f;
    bar._baseEffect = sounds::Pop();
    bar._fullEffect = sounds::Fanfare();
    bar._audioEffectSource = AddSound(object, bar._baseEffect);
    AddProgressPanel(bar);
    AddRewardText(bar);
}

}  // namespace

void MakeRewardScreens(SceneObject& scene, SceneObject& coinCounter) {
    MakeProgressBar(AddScreen(scene, "Opening progress", HUD_ORDER + 1));
    MakeCoinBurst(AddScreen(scene, "Rewards", REWARD_ORDER), coinCounter);
}

}  // namespace content
