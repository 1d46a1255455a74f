/*
 * Finds the named chests once the game has loaded, and multiplies their coins when the cloud is
 * open: at once if it already is, otherwise on its unlock event. The result goes through
 * SetCoinsCount, so each chest's currency holder and listeners follow.
 */
#include "offers/coins/ChestMultiplier.h"

#include "core/currency/ClampedToInt.h"
#include "core/startup/GameStateController.h"
#include "offers/coins/GoldenChestLogic.h"
#include "world/clouds/CloudPack.h"

namespace game {

using namespace engine;

void ChestMultiplier::Started() {
    RunToCompletion([this] { return FollowCloud(); });
}

Routine ChestMultiplier::FollowCloud() {
    co_await Until(GameStateController::IsGameLoadCompletedFully);
    co_await NextFrame();
    FindChests();

    _cloudPack = Object().Get<CloudPack>();
    if (!_cloudPack) co_return;
    co_await Until([this] { return _cloudPack->IsInitialized(); });
    if (_cloudPack->IsUnlocked()) {
        OnCloudUnlocked(*_cloudPack);
    } else {
        _cloudPack->OnUnlocked.Add(this, &ChestMultiplier::OnCloudUnlocked);
    }
}

void ChestMultiplier::FindChests() {
    for (const std::string& name : _chestNames) {
        const SceneObject* object = SceneObject::Find(name);
        const Ref<GoldenChestLogic> chest = object ? object->Get<GoldenChestLogic>() : nullptr;
        // A name listed twice would otherwise multiply its chest twice, by 9 where 3 is meant.
        if (chest && std::ranges::count(_chests, chest) == 0) _chests.push_back(chest);
    }
}

void ChestMultiplier::OnCloudUnlocked(CloudPack&) {
    for (const auto& chest : _chests) {
        // A chest used in an earlier session has switched its object off on loading, and is passed
        // over here.
        if (!chest || !chest->Object().IsActiveSelf()) continue;
        // Multiplied in 64 bits, so the product does not overflow before it is clamped.
        chest->SetCoinsCount(ClampedToInt(std::int64_t(chest->CoinsCount()) * _multiplier));
    }
}

}  // namespace game
