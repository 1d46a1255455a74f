#pragma once

#include "world/continents/ContinentCloudsManager.h"

namespace game {

/// A border between the continents. It switches them by the direction in which the ship crosses its box.
class ContinentCloudsTrigger : public engine::Component {
public:
    /// What a crossing in one direction does.
    struct DirectionTypePair {
        ContinentCloudsManager::Direction Direction = ContinentCloudsManager::Direction::Forward;
        ContinentCloudsManager::Continent Type = ContinentCloudsManager::Continent::America;
        bool EnableContinent = false;
        bool DisableOtherContinents = false;
    };

    // Designer data
    /// A direction that is not listed hides America.
    std::vector<DirectionTypePair> directionList{{.EnableContinent = true}};

private:
    void TriggerEntered(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;
    /// Positive in front of the border.
    float SideOf(const engine::Collider& other) const;
    void Cross(bool isForward) const;
};

}  // namespace game
