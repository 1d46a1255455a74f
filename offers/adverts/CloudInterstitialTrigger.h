#pragma once

#include "engine/scene/Component.h"

namespace game {

class ResourceLoader;

/// Asks for an interstitial shortly after the cloud on its object has been paid in full.
class CloudInterstitialTrigger : public engine::Component {
public:
    // Designer data
    bool isShowAdInEditor = true;
    /// In real seconds.
    float _delayBeforeShowInterstitial = 1.5f;

    /// Does nothing while an earlier call is still waiting.
    void ShowInterstitial();

private:
    void Started() override;
    engine::Routine AskAfterDelay();

    engine::Ref<ResourceLoader> _loader;
    engine::RoutineHandle _delayRoutine;
};

}  // namespace game
