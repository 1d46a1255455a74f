#pragma once

#include "engine/scene/Component.h"

namespace game {

class CloudPack;

/// Asks for a rating shortly after the cloud on its object has been opened, and keeps adverts out of the way.
class RateUsShowerAfterCloudUnlocked : public engine::Component {
public:
    // Designer data
    /// Real seconds, in which no video has played.
    float _delayBeforeShow = 1;

private:
    void Started() override;
    engine::Routine FollowCloud();
    void ShowRateUs(CloudPack& cloud);
    engine::Routine ShowAfterDelay();

    engine::Ref<CloudPack> _cloud;
    engine::RoutineHandle _showRoutine;
};

/// Asks for a rating when the upgrade screen is first closed during the tutorial.
class RateUsShowerAfterUpgrade : public engine::Component {
private:
    void Started() override;
    engine::Routine FollowScreen();
    void TryShowRateUs();
};

}  // namespace game
