#pragma once

#include "world/continents/ContinentCloudsManager.h"

namespace game {

/// Owns objects that are shown only while the ship is on their continent, or while the map is open.
class ContinentMarker : public engine::Component {
public:
    // Designer data
    ContinentCloudsManager::Continent continentType = ContinentCloudsManager::Continent::America;
    std::vector<engine::Ref<engine::SceneObject>> objects;

    ContinentCloudsManager::Continent Continent() const { return continentType; }
    bool IsActive() const { return isActive || _isMapOpen; }
    void SetState(bool active);

private:
    void Started() override;
    void OnChangeState(bool mapEnable);

    bool _isMapOpen = false;
    bool isActive = true;
};

}  // namespace game
