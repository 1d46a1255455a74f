#include "world/clouds/CloudsSaver.h"

#include "core/currency/CurrencyHolder.h"
#include "core/loaders/ResourceLoader.h"
#include "core/save/GameSaver.h"
#include "world/clouds/CloudPack.h"

namespace game {

void CloudsSaver::SaveClouds() {
    if (!_isInitialized) return;
    for (const auto& cloud : _clouds) {
        CloudData& record = RecordOf(*cloud);
        record.IsUnlocked = cloud->IsUnlocked();
        record.MoneyCount = cloud->MoneyHolder().CurrencyCount();
        record.TargetMoneyCount = cloud->ResourceLoader().TargetCount();
    }
    GameSaver::SaveChanged();
}

void CloudsSaver::OnCloudUnlocked(CloudPack& cloud) {
    RecordOf(cloud).IsUnlocked = true;
    GameSaver::SaveChanged();
}

CloudData& CloudsSaver::RecordOf(const CloudPack& cloud) {
    return GameSaver::Save().CloudsData.FindOrAdd({cloud.ID, cloud.IsUnlocked(), cloud.MoneyHolder().CurrencyCount()});
}

void CloudsSaver::Enabled() {
    if (!_isInitialized) return;
    for (const auto& cloud : _clouds) {
        // One that opened while this saver was away was heard by nobody.
        if (cloud->IsUnlocked() && !RecordOf(*cloud).IsUnlocked) OnCloudUnlocked(*cloud);
        ListenIfLocked(*cloud);
    }
}

void CloudsSaver::Started() {
    const auto& records = GameSaver::Save().CloudsData;
    const std::size_t recordsBefore = records.size();
    auto clouds = _clouds;
    if (recordsBefore > 0) std::ranges::reverse(clouds);
    for (const auto& cloud : clouds) {
        Restore(*cloud);
        ListenIfLocked(*cloud);
        cloud->Initialize(*this);
    }
    if (records.size() != recordsBefore) GameSaver::SaveChanged();

    _isInitialized = true;
    OnInitilized.Raise();
}

void CloudsSaver::Disabled() {
    SaveClouds();
    for (const auto& cloud : _clouds) cloud->OnUnlocked.RemoveAll(this);
}

void CloudsSaver::FocusChanged(bool hasFocus) {
    if (!hasFocus) SaveClouds();
}

void CloudsSaver::Restore(CloudPack& cloud) {
    const CloudData& record = RecordOf(cloud);
    if (record.IsUnlocked) return cloud.SilentUnlock();
    if (record.TargetMoneyCount > 0) cloud.SetTargetMoneyCount(record.TargetMoneyCount);
    // Only a coin that lands opens a cloud, so a locked one always has one left to take.
    cloud.SetLoadedMoney(std::max(0, std::min(record.MoneyCount, cloud.UnlockCost() - 1)));
}

void CloudsSaver::ListenIfLocked(CloudPack& cloud) {
    if (!cloud.IsUnlocked()) cloud.OnUnlocked.Add(this, &CloudsSaver::OnCloudUnlocked);
}

}  // namespace game
