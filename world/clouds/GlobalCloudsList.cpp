/*
 * Collects the clouds of the loaded game and answers which ones come next. The parameterless query
 * starts from clouds that are payable but still locked and follows their successor links, both
 * direct references and object names. The counting query goes on from there level by level. Both
 * read the collected list, so Collect must have filled it first.
 */
#include "world/clouds/GlobalCloudsList.h"

#include "core/currency/CurrencyHolder.h"
#include "core/startup/GameStateController.h"
#include "world/clouds/CloudPack.h"

namespace game {

using namespace engine;

namespace {

using Clouds = GlobalCloudsList::Clouds;

void AppendSuccessorsInScene(const CloudPack& cloud, Clouds& list) {
    for (const auto& next : cloud.NextCloudsForUnlock()) {
        if (next) list.push_back(next);
    }
}

void AppendSuccessorsElsewhere(const CloudPack& cloud, Clouds& list) {
    for (const std::string& name : cloud.NextCloudsForUnlockFromOtherScene()) {
        // A name with no cloud behind it is skipped.
        if (CloudPack* next = CloudPack::Find(name)) list.emplace_back(next);
    }
}

bool IsPaidInCoins(const Ref<CloudPack>& cloud) {
    return cloud->MoneyHolder().Type() == CurrencyType::Coin;
}

}  // namespace

Clouds GlobalCloudsList::GetNextLockedClouds() {
    Clouds next, elsewhere;
    for (const auto& cloud : CloudsList()) {
        if (!cloud || !cloud->IsReadyForUnlock() || cloud->IsUnlocked()) continue;
        AppendSuccessorsInScene(*cloud, next);
        AppendSuccessorsElsewhere(*cloud, elsewhere);
    }
    next.insert(next.end(), elsewhere.begin(), elsewhere.end());
    std::erase_if(next, std::not_fn(IsPaidInCoins));
    return next;
}

// Nothing is filtered here, so the level-by-level walk can pass through clouds of another currency
// to those behind them.
Clouds GlobalCloudsList::GetNextLockedClouds(const Clouds& clouds) {
    Clouds next;
    for (const auto& cloud : clouds) {
        AppendSuccessorsInScene(*cloud, next);
        AppendSuccessorsElsewhere(*cloud, next);
    }
    return next;
}

Clouds GlobalCloudsList::GetSpecificNumberOfLockedCloudsWithCoinFilter(int count) {
    Clouds found = GetNextLockedClouds();
    // With 5 wanted and 2 found, a level with 4 coin clouds makes 6, which ends the loop and is
    // cut back to 5 below.
    for (Clouds level = found; std::ssize(found) < count && !level.empty();) {
        level = GetNextLockedClouds(level);
        std::ranges::copy_if(level, std::back_inserter(found), IsPaidInCoins);
    }
    if (std::ssize(found) < count) {
        Log::Warning("Not enough clouds");
    } else {
        // A negative count gives an empty list.
        found.resize(std::max(count, 0));
    }
    return found;
}

void GlobalCloudsList::Started() {
    RunToCompletion([this] { return Collect(); });
}

Routine GlobalCloudsList::Collect() {
    co_await Until(GameStateController::IsGameLoadCompletedFully);
    *_cloudsList = SceneObject::FindAll<CloudPack>();
    *_isInit = true;
    // The list and the flag are already set, so listeners can query at once.
    OnInit->Raise();
}

}  // namespace game
