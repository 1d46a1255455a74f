/*
 * Pays a coin reward in equal shares, one for each coin that reports its arrival through AddMoney.
 * StartAnimation records the amount in money and the debt in _unpaidShares, FlyCoins launches the
 * coins, and PayShares works the debt off. A new burst, a disabled object or LandFlights goes
 * through CutShort, which settles the remaining debt in one sum.
 */
#include "offers/rewards/CoinsAnimation.h"

#include "core/currency/CurrencyHolder.h"
#include "core/currency/OwedCurrency.h"
#include "core/save/GameSaver.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "presentation/tweens/PositionTweens.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

void CoinsAnimation::PlayAnimFromWorld(Vec3 worldStartPosition, int amount, bool playAnimation, bool withDelay) {
    const Vec2 pixel = Camera::Main()->WorldToScreen(worldStartPosition);
    PlayAnimFromCanvas(Vec3(pixel, 0), amount, playAnimation, withDelay);
}

void CoinsAnimation::PlayAnimFromCanvas(Vec3 canvasStartPosition, int amount, bool playAnimation, bool withDelay,
                                        bool onRealTime) {
    useDelay = withDelay;
    _isOnRealTime = onRealTime;
    Object().SetPosition(canvasStartPosition);
    StartAnimation(amount, playAnimation);
}

void CoinsAnimation::StartAnimation(int amount, bool playAnimation) {
    // The old burst has to be settled first, since its debt is counted in shares of the money that
    // the next line overwrites.
    CutShort();
    money = amount;
    _unpaidShares = int(coins.size());
    GameSaver::SaveChanged();
    for (const auto& coin : coins) coin->Object().SetPosition(Object().Position()).SetActive(playAnimation);
    playAnimation ? anim->Play() : EndAnim();
}

void CoinsAnimation::EndAnim() {
    // A second call replaces the running launch, so two routines never send out the same coins.
    _animationRoutine.Cancel();
    _animationRoutine = Run(FlyCoins());
}

void CoinsAnimation::CreditAtOnce(int amount) {
    Credit(amount, int(coins.size()));
}

void CoinsAnimation::Created() {
    if (!Instance.Claim(*this)) return;
    anim = Object().Get<Animation>();
    for (const auto& coin : coins) coin->Object().SetActive(false);
    // Computed when asked, so it follows the landings: for 100 over 8 coins with 3 landed it gives
    // 12 * 5 = 60.
    OwedCurrency::Add(*this, CurrencyType::Coin, [this] { return Share(money) * _unpaidShares; });
}

Routine CoinsAnimation::FlyCoins() {
    co_await NextFrame();
    for (const auto& coin : coins) {
        if (useDelay) co_await (_isOnRealTime ? RealSeconds(delay) : Seconds(delay));
        coin->Object().SetActive(true);
        coin->_isUnscaled = _isOnRealTime;
        coin->Execute(true);
    }
}

void CoinsAnimation::CutShort() {
    if (_unpaidShares == 0) return;
    _animationRoutine.Cancel();
    if (anim) anim->Stop();
    for (const auto& coin : coins) {
        coin->Stop();
        coin->Object().SetActive(false);
    }
    PayShares(_unpaidShares);
}

void CoinsAnimation::PayShares(int count) {
    // Arrivals beyond the debt pay nothing, for instance a call of AddMoney after CutShort has
    // settled everything.
    count = std::min(count, _unpaidShares);
    _unpaidShares -= count;
    Credit(money, count);
}

void CoinsAnimation::Credit(int amount, int shares) const {
    if (shares > 0) PlayerUnit::Instance->MoneyHolder().AddMoney(Share(amount) * shares);
}

int CoinsAnimation::Share(int amount) const {
    // Integer division: 100 over 8 coins is 12 a share, 96 in all, and an amount below the number
    // of coins gives 0. The check keeps an empty list from dividing by zero.
    return coins.empty() ? 0 : amount / int(coins.size());
}

}  // namespace game
