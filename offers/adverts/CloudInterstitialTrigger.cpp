/*
 * Turns the loader's OnResourcesLoaded event into one delayed request to AdShower, with the
 * routine handle doubling as the sign that a request is pending.
 */
#include "offers/adverts/CloudInterstitialTrigger.h"

#include "core/loaders/ResourceLoader.h"
#include "engine/system/Application.h"
#include "offers/adverts/AdShower.h"
#include "world/clouds/CloudPack.h"

namespace game {

using namespace engine;

void CloudInterstitialTrigger::Started() {
    _loader = Object().Require<CloudPack>()._resourceLoader;
    if (_loader) _loader->OnResourcesLoaded.Add(this, &CloudInterstitialTrigger::ShowInterstitial);
}

void CloudInterstitialTrigger::ShowInterstitial() {
    if (Application->isEditor && !isShowAdInEditor) return;
    if (!_delayRoutine) _delayRoutine = Run(AskAfterDelay());
}

Routine CloudInterstitialTrigger::AskAfterDelay() {
    co_await RealSeconds(_delayBeforeShowInterstitial);
    Log::Info("Trying to show interstitial");
    AdShower::ShowInterstitial();
    // ShowInterstitial tests this handle, so emptying it lets a later call start a new wait.
    _delayRoutine = {};
}

}  // namespace game
