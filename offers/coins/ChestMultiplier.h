#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class CloudPack;
class GoldenChestLogic;

/// Multiplies the coins of some golden chests once the cloud on its object is open. Nothing of it is saved.
class ChestMultiplier : public engine::Component {
public:
    // Designer data
    int _multiplier = 3;
    /// Of scene objects, in any world part.
    std::vector<std::string> _chestNames;

private:
    void Started() override;
    engine::Routine FollowCloud();
    void FindChests();
    void OnCloudUnlocked(CloudPack& pack);

    engine::Ref<CloudPack> _cloudPack;
    /// Each once.
    std::vector<engine::Ref<GoldenChestLogic>> _chests;
};

}  // namespace game
