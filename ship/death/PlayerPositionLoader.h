#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class PlayerUnit;
class SavePosition;

/// Puts the ship at the open save point nearest to its saved position: once at start-up, and at every revival.
class PlayerPositionLoader : public engine::Component {
public:
    /// Where a new game starts.
    static constexpr float DEFAULT_X = 2717;
    static constexpr float DEFAULT_Z = 1231;

    // Designer data
    engine::Ref<PlayerUnit> _playerUnit;

    /// With `forceLoad` the point's continent is shown at once.
    void LoadPosition(bool forceLoad);

private:
    void Started() override;
    engine::Routine PlaceWhenLoaded();
    /// Null stands for the start point.
    const engine::SceneObject* ChooseSavePoint() const;

    std::vector<engine::Ref<SavePosition>> savePoints;
};

}  // namespace game
