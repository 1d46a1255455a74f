/*
 * Shows changes of money as one signed number that fades in and out. CoinsChangeHolder passes on
 * the holder's gains and spendings, the end of the fade-in starts the fade-out, and the end of
 * that closes the running sum.
 */
#include "core/currency/ChangedCoinsCounter.h"

#include "core/currency/ClampedToInt.h"
#include "core/currency/CurrencyHolder.h"
#include "engine/ui/Text.h"
#include "presentation/tweens/AlphaTweens.h"
#include "presentation/tweens/ScaleTweens.h"

namespace game {

using namespace engine;

void ChangedCoinsCounter::Created() {
    _enableTween->OnComplete.Add(this, [this] { _disableTween->Execute(true); });
    _disableTween->OnComplete.Add(this, [this] { _enabled = false; });
    _coinsCountText->color.a = 0;
}

void ChangedCoinsCounter::ChangeCount(int count, bool isNegative) {
    _coinsCountText->Element().SetAnchoredPosition(Vec2(0));
    // While +5 is showing, a gain of 3 makes it +8, but a spending of 3 replaces it with -3.
    const bool addsUp = _enabled && isNegative == _isNegative;
    CreateNewCounter(addsUp ? ClampedToInt(std::int64_t(_curCount) + count) : count, isNegative);
}

void ChangedCoinsCounter::CreateNewCounter(int count, bool isNegative) {
    _curCount = count;
    _isNegative = isNegative;
    _enabled = true;
    Show();
}

void ChangedCoinsCounter::Show() {
    _coinsCountText->SetValue(fmt::format("{}{}{}", _isNegative ? '-' : '+', _curCount, _coinIconCode));
    // A fade-out still running would work against the new fade-in and close the sum when it
    // completes.
    _disableTween->Pause();
    _enableTween->Execute(true);
    _pushTween->Execute(true);
}

void CoinsChangeHolder::Created() {
    const auto show = [this](bool isNegative) {
        return [this, isNegative](int count) {
            // The sign is passed separately, so a count below zero would read as "+-5".
            if (count > 0) _coinsCounter->ChangeCount(count, isNegative);
        };
    };
    _moneyHolder->OnMoneyAdded.Add(this, show(false));
    _moneyHolder->OnMoneyGetted.Add(this, show(true));
}

}  // namespace game
