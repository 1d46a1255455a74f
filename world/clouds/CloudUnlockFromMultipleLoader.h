#pragma once

#include "engine/scene/Component.h"

namespace game {

class CloudPack;
class MultipleResourcesLoader;
class MultipleResourcesLoaderView;
struct CloudData;

/// Opens the cloud above it for a price of several lines, and keeps what has been paid of each in the cloud's record.
class CloudUnlockFromMultipleLoader : public engine::Component {
public:
    // Designer data
    engine::Ref<MultipleResourcesLoader> loader;
    engine::Ref<MultipleResourcesLoaderView> loaderUI;
    /// Between the last payment and the unlock.
    float delayForVFX = 0;

    /// The last line has been paid.
    engine::Event<> OnUnlocked;
    engine::Event<> OnUnlockedAtStart;

    void OnResourcesLoaded();
    /// Finishes a pending unlock and writes the progress.
    void Exit();
    /// Both work on the live record, and do nothing before it has been found.
    void SaveResources();
    void LoadResources();

private:
    void Started() override;
    void LandFlights() override;
    void Disabled() override { Exit(); }
    engine::Routine Restore();
    engine::Routine UnlockAfterDelay();
    void UnlockCloud();

    engine::Ref<CloudPack> cloud;
    CloudData* cloudData = nullptr;
    engine::RoutineHandle _pendingUnlock;
};

}  // namespace game
