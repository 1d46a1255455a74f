/*
 * Ties a loader with several price lines to the cloud above it. Once the cloud is initialized,
 * Restore finds its record, puts the saved counts back into the loader and hooks SaveResources to
 * the save event. Full payment hides the loader and starts a delayed unlock. Exit, called on
 * disabling or from LandFlights, does not sit out that delay but unlocks at once and saves.
 */
#include "world/clouds/CloudUnlockFromMultipleLoader.h"

#include "core/loaders/MultipleResourcesLoader.h"
#include "core/save/GameSaver.h"
#include "core/startup/GameStateController.h"
#include "engine/system/Application.h"
#include "presentation/markers/MultipleResourcesLoaderView.h"
#include "world/clouds/CloudPack.h"
#include "world/clouds/CloudsSaver.h"

namespace game {

using namespace engine;

namespace {

// LoadResources builds the same entry to get a line's key, so saving and loading name the line
// alike.
CloudMultipleResourcesData EntryFor(const LoadableResourceData& line) {
    constexpr std::array KIND_NAMES{"None", "Resources", "Currency"};
    const bool isCargo = line.InputResType == InputResourceType::Resources;
    return {.InputResourceType = KIND_NAMES.at(std::size_t(line.InputResType)),
            .ResourceType = std::string(isCargo ? NameOf(line.ResourceType) : NameOf(line.CurrencyType)),
            .Count = line.CurrentCount};
}

}  // namespace

void CloudUnlockFromMultipleLoader::OnResourcesLoaded() {
    loader->Object().SetActive(false);
    OnUnlocked.Raise();
    // The handle marks the delay, which is how Exit knows that a cloud paid in full is still
    // closed.
    if (cloud) _pendingUnlock = Run(UnlockAfterDelay());
}

void CloudUnlockFromMultipleLoader::Exit() {
    if (!cloudData) return;
    SaveResources();
    if (_pendingUnlock) {
        // The cloud's saver may have been disabled first, and would not hear of it.
        cloudData->IsUnlocked = true;
        UnlockCloud();
    }
    GameSaver::SaveChanged();
}

void CloudUnlockFromMultipleLoader::SaveResources() {
    if (!cloudData) return;
    // Rebuilt from the loader each time, so entries that no longer match a price line are dropped.
    cloudData->MultipleResources.clear();
    for (const PriceLine& line : loader->ResourcesFilter()) cloudData->MultipleResources.push_back(EntryFor(*line));
}

void CloudUnlockFromMultipleLoader::LoadResources() {
    if (!cloudData) return;
    for (const PriceLine& line : loader->ResourcesFilter()) {
        const auto* saved = cloudData->MultipleResources.Find(EntryFor(*line).Key());
        // The price may have fallen since the count was saved: with 12 saved and a target of 10,
        // the line restores 10.
        if (saved) line->ForceSetCurrentCount(std::clamp(saved->Count, 0, line->TargetCount));
    }
    loaderUI->SpawnUI(loader->ResourcesFilter());
}

void CloudUnlockFromMultipleLoader::Started() {
    loader->OnResourcesLoaded.Add(this, &CloudUnlockFromMultipleLoader::OnResourcesLoaded);
    cloud = Object().GetInParents<CloudPack>();
    if (!cloud) return Log::Error("CloudUnlockFromMultipleLoader '{}' is not in CloudPack", Object().Name());
    RunToCompletion([this] { return Restore(); });
}

void CloudUnlockFromMultipleLoader::LandFlights() {
    // Not at the loss of focus itself: by then the cloud must be open, or its saver writes it as locked.
    if (!Application->isEditor) Exit();
}

Routine CloudUnlockFromMultipleLoader::Restore() {
    // Before this the cloud still reads as locked, even if the save has it open.
    co_await Until([this] { return cloud->IsInitialized(); });
    cloudData = &CloudsSaver::RecordOf(*cloud);
    LoadResources();
    GameSaver::OnBeforeSavingSave->Add(this, &CloudUnlockFromMultipleLoader::SaveResources);
    loader->Object().SetActive(!cloud->IsUnlocked());
    if (cloud->IsUnlocked()) {
        loaderUI->Hide();
        OnUnlockedAtStart.Raise();
    } else if (IsPaid(loader->ResourcesFilter())) {
        // The game ended between the last payment and the opening, which comes now.
        co_await Until(GameStateController::IsGameLoadCompletedFully);
        OnResourcesLoaded();
    }
}

Routine CloudUnlockFromMultipleLoader::UnlockAfterDelay() {
    co_await Seconds(delayForVFX);
    UnlockCloud();
}

void CloudUnlockFromMultipleLoader::UnlockCloud() {
    // When Exit gets here during the delay, this stops the waiting routine from unlocking a second
    // time.
    _pendingUnlock.Cancel();
    cloud->Unlock();
}

}  // namespace game
