#include "world/clouds/CloudsSaver.h"

#include "core/currency/CurrencyHolder.h"
#include "core/currency/CurrencyObjectsHolder.h"
#include "core/loaders/ResourceLoader.h"
#include "core/save/GameSaver.h"
#include "core/startup/GameStateController.h"
#include "world/clouds/CloudPack.h"

namespace game {

using namespace engine;

void CloudsSaver::SaveClouds() {
    if (!_isInitialized) return;
    FillIn();
    GameSaver::SaveChanged();
}

void CloudsSaver::FillIn() {
    if (!_isInitialized) return;
    for (const auto& cloud : _clouds) {
        CloudData& record = RecordOf(*cloud);
        record.IsUnlocked = cloud->IsUnlocked();
        if (record.IsUnlocked) continue;
        // Coins in the air have landed by the time an orderly stop writes.
        const CurrencyHolder& till = cloud->MoneyHolder();
        record.MoneyCount = till.CurrencyCount() + till.AmountFlyingIn();
        // Only a raised price is kept, so that a price changed in the tables reaches the saves.
        const int target = cloud->ResourceLoader().TargetCount();
        record.TargetMoneyCount = target == cloud->DesignedCost() ? -1 : target;
    }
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
    GameSaver::OnBeforeSavingSave->Add(this, &CloudsSaver::FillIn);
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
    RunToCompletion([this] { return LandWhatWasInTheAir(); });
}

Routine CloudsSaver::LandWhatWasInTheAir() {
    co_await Until(GameStateController::IsGameLoadCompletedFully);
    co_await NextFrame();
    // A cloud whose last coins were still in the air when the game ended opens now, as they land.
    for (const auto& cloud : _clouds) {
        if (!cloud->IsUnlocked() && cloud->UnlockCost() > 0) cloud->ResourceLoader().CheckUnlocked();
    }
}

void CloudsSaver::Disabled() {
    SaveClouds();
    for (const auto& cloud : _clouds) cloud->OnUnlocked.RemoveAll(this);
}

void CloudsSaver::Restore(CloudPack& cloud) {
    const CloudData& record = RecordOf(cloud);
    if (record.IsUnlocked) return cloud.SilentUnlock();
    if (record.TargetMoneyCount > 0) cloud.SetTargetMoneyCount(record.TargetMoneyCount);
    // One that is paid in full opens once the game has loaded.
    cloud.SetLoadedMoney(std::clamp(record.MoneyCount, 0, std::max(cloud.UnlockCost(), 0)));
}

void CloudsSaver::ListenIfLocked(CloudPack& cloud) {
    if (!cloud.IsUnlocked()) cloud.OnUnlocked.Add(this, &CloudsSaver::OnCloudUnlocked);
}

}  // namespace game
