/*
 * Drives the cycle from a saved level, through the payment of the next price, to the next level.
 * Created loads the record and applies the level; a derived ApplyCurrentLevelParameters, such as
 * the city's, calls InitializeLevel, which listens to the unpaid lines and hands them to the
 * loader. Each count change is saved, and the arrival that completes the price raises the level
 * and starts the cycle again.
 */
#include "core/levels/UpgradableObject.h"

#include "core/loaders/MultipleResourcesLoader.h"
#include "core/log/AnalyticEventsSender.h"
#include "core/save/GameSaver.h"
#include "core/save/UniqueObjectID.h"
#include "offers/adverts/AdShower.h"

namespace game {

namespace {
constexpr float AD_DELAY = 1;
}

const std::string& UpgradableObject::ID() const {
    return _objectID->Value();
}

void UpgradableObject::Created() {
    LoadData();
    // Set after the load, since an earlier Save would write level 0 over the record.
    _isLoaded = true;
    if (IsMaxLevelAchieved()) _resourceLoader->Object().SetActive(false);
    ApplyCurrentLevelParameters();
}

UpgradableObjectData* UpgradableObject::LoadData() {
    UpgradableObjectData* record = GameSaver::Save().UpgradableObjectsSave.Find(ID());
    // A saved level of 7 in a table of 5 becomes 4. The inner max keeps the upper bound at 0 for
    // an empty table, as clamp needs ordered bounds.
    _currentLevel = record ? std::clamp(record->CurrentLevel, 0, std::max(_maxLevel - 1, 0)) : 0;
    return record;
}

void UpgradableObject::RestorePayment(const UpgradableObjectData& record) {
    const Price price = GetNextLvlPrice();
    RestorePaidCounts(price, record.RecourceCounts);
    // Has to follow the restore: the level rises only on an arrival, and a fully paid price would
    // bring none.
    LeaveSomethingToPay(price);
}

void UpgradableObject::DropSavedCountsBeyond(UpgradableObjectData& record, std::size_t lines) {
    DropCountsBeyond(record.RecourceCounts, lines);
}

void UpgradableObject::Save() {
    if (!_isLoaded) return;
    UpgradableObjectData& record = GameSaver::Save().UpgradableObjectsSave.FindOrAdd({ID()});
    record.CurrentLevel = _currentLevel;
    // At the last level the price is empty, and the counts in the record stay as they are.
    if (const Price price = GetUpgradePrice(); !price.empty()) record.RecourceCounts = PaidCounts(price);
    GameSaver::SaveChanged();
}

void UpgradableObject::InitializeLevel(const UpgradeLevelBase&, Price nextLvlPrice) {
    // Works on the old _resFilter, so it must run before the filter is replaced.
    ClearEventListeners();
    _currentUpgradePrice = std::move(nextLvlPrice);
    _resFilter = UnpaidLines(_currentUpgradePrice);
    for (const PriceLine& line : _resFilter) {
        line->OnTargetArrived.Add(this, &UpgradableObject::OnResTargetArrived);
        line->OnCountChanged.Add(this, &UpgradableObject::OnResCountChanged);
    }
    _resourceLoader->SetFilter(_resFilter);
    _resourceLoader->Object().SetActive(!_resFilter.empty());

    _isInitialized = true;
    OnUpgradeSystemEnabled.Raise();
}

void UpgradableObject::ClearEventListeners() {
    for (const PriceLine& line : _resFilter) {
        line->OnTargetArrived.Remove(this, &UpgradableObject::OnResTargetArrived);
        line->OnCountChanged.Remove(this, &UpgradableObject::OnResCountChanged);
    }
}

void UpgradableObject::OnResCountChanged(LoadableResourceData&) {
    Save();
    OnResourceCountChanged.Raise();
}

void UpgradableObject::OnResTargetArrived(LoadableResourceData&) {
    // One finished line is not enough; the level waits until the whole filter is paid.
    if (!IsPaid(_resFilter)) return;
    ClearEventListeners();
    GoNextLevel();
    // Records the new level together with the counts of its next price.
    Save();
}

bool UpgradableObject::GoNextLevel() {
    if (IsMaxLevelAchieved()) return false;
    ++_currentLevel;
    EnterNewLevel();
    After(AD_DELAY, [this] { ShowAd(); });
    return true;
}

void UpgradableObject::EnterNewLevel() {
    ApplyCurrentLevelParameters();
    OnLevelUpgraded.Raise();
    // The index counts from 0, the log from 1: reaching index 1 is sent as 2.
    AnalyticEventsSender::OnObjectUpgraded(Object().Name(), _currentLevel + 1);
}

void UpgradableObject::ShowAd() {
    AdShower::ShowInterstitial();
}

}  // namespace game
