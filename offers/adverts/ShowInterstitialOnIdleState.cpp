#include "offers/adverts/ShowInterstitialOnIdleState.h"

#include "engine/system/Application.h"
#include "offers/adverts/AdShower.h"
#include "ship/camera/IdleStateCameraHandler.h"
#include "ship/movement/BaseMoveController.h"
#include "ship/units/PlayerUnit.h"
#include "world/map/GlobalMapLogic.h"

namespace game {

using namespace engine;

void ShowInterstitialOnIdleState::Started() {
    IdleStateCameraHandler::onStartIdleState->Add(this, &ShowInterstitialOnIdleState::StartTimer);
    PlayerUnit::Instance->MoveController().OnStartMoving.Add(this, &ShowInterstitialOnIdleState::StopTimer);
    GlobalMapLogic::OnStateChange->Add(this, &ShowInterstitialOnIdleState::OnMapEnable);
}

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
