#include "offers/adverts/ShowInterstitialOnIdleState.h"

#include "engine/system/Application.h"
#include "offers/adverts/AdShower.h"

namespace game {

using namespace engine;

void ShowInterstitialOnIdleState::Started() {}

void ShowInterstitialOnIdleState::StartTimer() {
    if (Application->isEditor && !isShowAdInEditor) return;
    StopTimer();
    timer = Run(CountDown());
}

void ShowInterstitialOnIdleState::OnMapEnable(bool isEnable) {
    if (isEnable) {
        StopTimer();
    } else {
        StartTimer();
    }
}

Routine ShowInterstitialOnIdleState::CountDown() {
    const Awaitable wait = isUnscaledTimer ? RealSeconds(delay) : Seconds(delay);
    co_await wait;
    if (!IsDoingSomething) AdShower::ShowInterstitial();
    timer = {};
}

}  // namespace game
