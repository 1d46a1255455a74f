#include "offers/rating/RateUsShowers.h"

#include "core/save/GameSaver.h"
#include "offers/adverts/AdShower.h"
#include "offers/rating/RateApplicationLogic.h"
#include "presentation/upgrades/UpgradeSystemUI.h"
#include "world/clouds/CloudPack.h"

namespace game {

using namespace engine;

namespace {

/// Keeps interstitials away for as long as it lives.
struct InterstitialLock {
    InterstitialLock() { AdShower::IncrementLockCounter(1); }
    ~InterstitialLock() { AdShower::DecrementLockCounter(1); }
    InterstitialLock(const InterstitialLock&) = delete;
    InterstitialLock& operator=(const InterstitialLock&) = delete;
};

}  // namespace

void RateUsShowerAfterCloudUnlocked::Started() {
    _cloud = Object().Get<CloudPack>();
    RunToCompletion([this] { return FollowCloud(); });
}

Routine RateUsShowerAfterCloudUnlocked::FollowCloud() {
    co_await Until([this] { return _cloud->IsInitialized(); });
    if (_cloud->IsUnlocked()) {
        RateApplicationLogic::MarkAsShown();
        co_return;
    }
    Log::Info("Added event listener for RateUs");
    _cloud->OnUnlocked.Add(this, &RateUsShowerAfterCloudUnlocked::ShowRateUs);
}

void RateUsShowerAfterCloudUnlocked::ShowRateUs(CloudPack&) {
    Log::Info("Trying to throw RateUs request");
    if (!_showRoutine.IsRunning()) _showRoutine = Run(ShowAfterDelay());
}

Routine RateUsShowerAfterCloudUnlocked::ShowAfterDelay() {
    // The window takes the lock over when it opens. Until then no interstitial may come, the cloud's own among them,
    // and the delay counts only while no video plays, so that the window comes neither under an advert nor straight
    // after one.
    const InterstitialLock lock;
    for (float quiet = 0; quiet < _delayBeforeShow;) {
        co_await NextFrame();
        quiet = AdShower::IsRvPlaying() ? 0 : quiet + Time::UnscaledDelta();
    }
    Log::Info("Throwing RateUs request successed");
    RateApplicationLogic::ShowRateUsWindow();
}

void RateUsShowerAfterUpgrade::Started() {
    if (GameSaver::Save().TutorialData.TutorialCompleted) RateApplicationLogic::MarkAsShown();
    RunToCompletion([this] { return FollowScreen(); });
}

Routine RateUsShowerAfterUpgrade::FollowScreen() {
    co_await Until([] { return UpgradeSystemUI::Instance && UpgradeSystemUI::Instance->IsInit(); });
    UpgradeSystemUI::Instance->OnScreenDisable.Add(this, &RateUsShowerAfterUpgrade::TryShowRateUs);
}

void RateUsShowerAfterUpgrade::TryShowRateUs() {
    const SaveGame& save = GameSaver::Save();
    if (save.RateUsWasShowed || save.TutorialData.TutorialCompleted) return;
    Log::Info("Throwing RateUs request");
    RateApplicationLogic::ShowRateUsWindow();
}

}  // namespace game
