/*
 * Adds up points for the opened clouds of a world part and flags the part in the save once the sum
 * reaches the total. When the cloud saver is initialized, SetUpCount fixes the total, counts the
 * clouds that are already open and subscribes to the others, which later arrive through
 * OnCloudUnlocked. The progress bar is fetched only after the game has fully loaded, so a cloud
 * opened before that is counted without a request to the bar.
 */
#include "world/opening/WorldPartOpenProcessHolder.h"

#include "core/save/GameSaver.h"
#include "core/startup/GameStateController.h"
#include "core/startup/WorldConstructor.h"
#include "world/clouds/CloudPack.h"
#include "world/clouds/CloudsSaver.h"
#include "world/opening/WorldOpenProgressbarUI.h"

namespace game {

using namespace engine;

const std::string& WorldPartOpenProcessHolder::WorldPartName() const {
    return _worldPartSetupper->PartAsset().WorldPartName();
}

int WorldPartOpenProcessHolder::WorldPartUnlockreward() const {
    return _worldPartSetupper->PartAsset().UnlockReward();
}

void WorldPartOpenProcessHolder::OnCloudUnlocked(CloudPack& cloud) {
    if (_isFullyUnlocked) return;
    AddPoints(PointsOf(cloud));
    // The bar owes the reward from this frame on, and the save counts it as paid.
    SaveIfOpened();
    if (_progressbarUI) _progressbarUI->ShowProgressbarRequest(*this);
    OnPointsCountChanged.Raise(*this);
}

void WorldPartOpenProcessHolder::Created() {
    const WorldOpeningData* record = GameSaver::Save().WorldOpeningData.Find(PartID());
    // A part recorded as open does not subscribe to the cloud saver, so its point counts stay at
    // 0.
    _isInitialized = _isFullyUnlocked = record && record->IsFullyUnlocked;
    if (!_isInitialized) _currentCloudSaver->OnInitilized.Add(this, &WorldPartOpenProcessHolder::SetUpCount);
}

void WorldPartOpenProcessHolder::Started() {
    if (!_isFullyUnlocked) RunToCompletion([this] { return TakeProgressbar(); });
}

void WorldPartOpenProcessHolder::SaveIfOpened() {
    if (!_isFullyUnlocked) return;
    WorldOpeningData& record = GameSaver::Save().WorldOpeningData.FindOrAdd({PartID()});
    // The exchange sets the flag and yields its old value, so a save is requested only when the
    // part is first recorded as open.
    if (std::exchange(record.IsFullyUnlocked, true)) return;
    GameSaver::SaveChanged();
}

Routine WorldPartOpenProcessHolder::TakeProgressbar() {
    co_await Until(GameStateController::IsGameLoadCompletedFully);
    _progressbarUI = WorldOpenProgressbarUI::Instance.Get();
}

void WorldPartOpenProcessHolder::SetUpCount() {
    auto clouds = _currentCloudSaver->WorldClouds();
    std::erase_if(clouds, std::not_fn(&CloudPack::IsProgress));
    // The total must be complete before the first AddPoints, which clamps to it and compares with
    // it. With two open clouds of 1 and 2 points, summing and adding in one loop would flag the
    // part as full at 1 of 1.
    for (const auto& cloud : clouds) _totalPointsCount += PointsOf(*cloud);
    for (const auto& cloud : clouds) {
        if (cloud->IsUnlocked()) {
            AddPoints(PointsOf(*cloud));
        } else {
            cloud->OnUnlocked.Add(this, &WorldPartOpenProcessHolder::OnCloudUnlocked);
        }
    }
    SaveIfOpened();
    _isInitialized = true;
}

void WorldPartOpenProcessHolder::AddPoints(int points) {
    _lastAddedPointsCount = points;
    _currentPointsCount = std::min(_currentPointsCount + points, _totalPointsCount);
    _isFullyUnlocked = _currentPointsCount == _totalPointsCount;
}

int WorldPartOpenProcessHolder::PointsOf(const CloudPack& cloud) const {
    return cloud.HasPort ? _worldOpenPointsSettings->CloudWithPortPoints()
                         : _worldOpenPointsSettings->EmptyCloudPoints();
}

int WorldPartOpenProcessHolder::PartID() const {
    return _worldPartSetupper->PartAsset().BuildIndex();
}

}  // namespace game
