#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class CloudPack;

/// The registry of the clouds of all world parts, built once the whole game has loaded.
class GlobalCloudsList : public engine::Component {
public:
    using Clouds = std::vector<engine::Ref<CloudPack>>;

    static inline engine::RunLocal<engine::Event<>> OnInit;

    static bool IsInit() { return *_isInit; }
    static const Clouds& CloudsList() { return *_cloudsList; }

    /// The coin-priced successors of the clouds that are payable now. One that is reached twice is listed twice.
    static Clouds GetNextLockedClouds();
    /// Every successor of the given clouds.
    static Clouds GetNextLockedClouds(const Clouds& clouds);
    /// At most that many of the coin-priced clouds that follow the payable ones, nearest first.
    static Clouds GetSpecificNumberOfLockedCloudsWithCoinFilter(int count);

private:
    void Started() override;
    void Destroyed() override { *_isInit = false; }
    engine::Routine Collect();

    static inline engine::RunLocal<Clouds> _cloudsList;
    static inline engine::RunLocal<bool> _isInit;
};

}  // namespace game
