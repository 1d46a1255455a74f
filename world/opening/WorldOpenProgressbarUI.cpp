/*
 * Plays the progress bar of a world part and pays the coins for a fully unlocked one. The bar and
 * the reward run as separate routines, and a new request cancels the earlier run of its kind.
 * _unpaidPart links them: it holds the part whose reward is still owed. The reward is paid either
 * by the coin burst in ShowReward or at once by OweRewardOf, and both clear or replace _unpaidPart
 * before they pay.
 */
#include "world/opening/WorldOpenProgressbarUI.h"

#include "core/currency/OwedCurrency.h"
#include "core/save/GameSaver.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "offers/rewards/CoinsAnimation.h"
#include "presentation/tweens/AlphaTweens.h"
#include "presentation/tweens/AnchoredTweens.h"
#include "presentation/tweens/FillTweens.h"
#include "presentation/tweens/ScaleTweens.h"
#include "world/opening/WorldPartOpenProcessHolder.h"

namespace game {

using namespace engine;

namespace {

// The tween is taken by value, so the coroutine holds its own reference while it is suspended, and
// the lambda refers to that one.
Routine Play(Ref<TweenBase> tween, bool straight) {
    tween->Execute(straight);
    co_await Component::Until([&] { return tween->IsCompleted(); });
}

}  // namespace

void WorldOpenProgressbarUI::ShowProgressbarRequest(WorldPartOpenProcessHolder& holder) {
    // A part that is not finished owes nothing; passing null still pays out a reward left over
    // from an earlier part.
    OweRewardOf(holder.IsFullyUnlocked() ? &holder : nullptr);
    _progressRoutine.Cancel();
    _progressRoutine = Run(ShowProgress(holder));
}

void WorldOpenProgressbarUI::ShowAddedMoneyRequest(WorldPartOpenProcessHolder& holder) {
    OweRewardOf(holder);
    _rewardRoutine.Cancel();
    _rewardRoutine = Run(ShowReward(holder));
}

void WorldOpenProgressbarUI::ChangeProgressbarState(bool isShown) {
    _mainAnimationTween->Execute(isShown);
}

void WorldOpenProgressbarUI::Created() {
    if (!Instance.Claim(*this)) return;
    // Reports the reward as owed coins for as long as it is unpaid, and 0 otherwise.
    OwedCurrency::Add(*this, CurrencyType::Coin,
                      [this] { return _unpaidPart ? _unpaidPart->WorldPartUnlockreward() : 0; });
    // The sequences run on real time, so that they go on under an advert; so must what they wait for.
    for (const Ref<TweenBase>& tween :
         {Ref<TweenBase>(_mainAnimationTween), Ref<TweenBase>(_pushScaleTween), Ref<TweenBase>(_progressBackSlider),
          Ref<TweenBase>(_progressMainSlider), Ref<TweenBase>(_moveCoinsTextTween), Ref<TweenBase>(_textAlphaTween)})
        tween->_isUnscaled = true;
    _mainRootObject->SetActive(false);
    _coinsRootObject->SetActive(false);
}

void WorldOpenProgressbarUI::FocusChanged(bool hasFocus) {
    // The animation may not get to finish once focus is lost, so the reward is credited now.
    // ShowReward then finds _unpaidPart empty and does not pay again.
    if (!hasFocus) OweRewardOf(nullptr);
}

Routine WorldOpenProgressbarUI::ShowProgress(Ref<WorldPartOpenProcessHolder> holder) {
    OpenBar(*holder);
    co_await Play(_mainAnimationTween, true);
    co_await RealSeconds(0.3f);
    co_await Play(_progressBackSlider, true);
    co_await RealSeconds(0.2f);
    co_await Play(_progressMainSlider, true);
    if (holder->IsFullyUnlocked()) {
        co_await RealSeconds(0.1f);
        // If the reward was credited while the bar was filling, the coins are not shown. Otherwise
        // they run in their own routine, alongside the push below.
        if (_unpaidPart == holder) ShowAddedMoneyRequest(*holder);
        co_await Play(_pushScaleTween, true);
    }
    co_await RealSeconds(_delayBeforeHide);
    co_await Play(_mainAnimationTween, false);
    _mainRootObject->SetActive(false);
}

Routine WorldOpenProgressbarUI::ShowReward(Ref<WorldPartOpenProcessHolder> holder) {
    // A cancelled run may have left the coins visible.
    _coinsRootObject->SetActive(false);
    _addedCoinsText->SetValue(fmt::format("{}{}", holder->WorldPartUnlockreward(), _coinIconCode));
    ui::UpdateLayout();
    // A direct request may arrive while the bar is still sliding, so the coins wait for it to come
    // to rest.
    co_await Until([this] { return _mainAnimationTween->IsCompleted(); });

    _coinsRootObject->SetActive(true);
    // Starts together with the fade below, but only the fade is waited for.
    _moveCoinsTextTween->Execute(true);
    co_await Play(_textAlphaTween, true);
    co_await RealSeconds(0.25f);
    if (_unpaidPart == holder) {
        // Cleared before the burst, so that the reward is not both owed and paid.
        _unpaidPart = nullptr;
        Burst().PlayAnimFromCanvas(_coinPosition->Position(), holder->WorldPartUnlockreward(), false, true, true);
    }

    co_await RealSeconds(_delayBeforeHideCoins);
    co_await Play(_textAlphaTween, false);
    _coinsRootObject->SetActive(false);
}

void WorldOpenProgressbarUI::OpenBar(const WorldPartOpenProcessHolder& holder) {
    const float total = float(holder.TotalPointsCount());
    _targetFillAmount = float(holder.PointsCount()) / total;
    for (const auto& slider : {_progressBackSlider, _progressMainSlider}) {
        // An earlier run would go on filling, and the next would rewind to where that one began.
        slider->Stop();
        // The fill starts from the state before the last points. With 30 of 100 points, 10 of them
        // new, it runs from 0.2 to 0.3; the back slider goes first and the main one catches up.
        slider->Image().fillAmount = float(holder.PointsCount() - holder.LastAddedPointsCount()) / total;
        slider->TargetValue = _targetFillAmount;
    }
    _nameText->SetValue(holder.WorldPartName() + " progress:");
    _mainRootObject->SetActive(true);

    _audioEffectSource->clip = holder.IsFullyUnlocked() ? _fullEffect : _baseEffect;
    _audioEffectSource->PlayDelayed(holder.IsFullyUnlocked() ? 0.7f : 0.14f);
}

void WorldOpenProgressbarUI::OweRewardOf(Ref<WorldPartOpenProcessHolder> holder) {
    const auto earlier = std::exchange(_unpaidPart, holder);
    GameSaver::SaveChanged();
    // Asking again for the part that is already owed pays nothing here, so its reward stays owed
    // once. Another part, or null, makes the earlier reward due at once.
    if (earlier && earlier != holder) Burst().CreditAtOnce(earlier->WorldPartUnlockreward());
}

CoinsAnimation& WorldOpenProgressbarUI::Burst() {
    // Looked up on first use and kept from then on.
    if (!_coinsAnimation) _coinsAnimation = CoinsAnimation::Instance.Get();
    return *_coinsAnimation;
}

}  // namespace game
