/*
 * Runs one countdown at a time, started by the camera's idle event or by the map being switched
 * off, and cancelled when the ship starts moving or the map is switched on. The busy list is
 * consulted when the countdown ends, so business that began and finished meanwhile does not hold
 * the request back.
 */
#include "offers/adverts/ShowInterstitialOnIdleState.h"

#include <algorithm>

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
    // A repeated idle event restarts the full delay instead of leaving two countdowns running.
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

bool ShowInterstitialOnIdleState::IsDoingSomething() const {
    return std::ranges::any_of(_busyZones, [](const Ref<const Component>& zone) { return bool(zone); });
}

void ShowInterstitialOnIdleState::SetBusy(const Component& zone, bool isBusy) {
    // Dropping the zone's old entry first keeps one per zone, so a zone marked twice is still
    // cleared by one call.
    std::erase_if(_busyZones, [&zone](const Ref<const Component>& each) { return !each || each.Get() == &zone; });
    if (isBusy) _busyZones.emplace_back(&zone);
}

Routine ShowInterstitialOnIdleState::CountDown() {
    const Awaitable wait = isUnscaledTimer ? RealSeconds(delay) : Seconds(delay);
    co_await wait;
    if (!IsDoingSomething()) AdShower::ShowInterstitial();
    timer = {};
}

}  // namespace game
