#pragma once

#include "engine/scene/Component.h"

namespace game {

class PlayerUnit;
struct ContainersSaveData;

/// Restores the ship's cargo at the start, and keeps it in the save as it changes. What is on its way into the hold is
/// saved as landed.
class ContainersDataSaveLoader : public engine::Component {
public:
    // Designer data
    engine::Ref<PlayerUnit> _unit;

    /// Does nothing before the cargo has been restored, so that an empty hold never replaces the saved one.
    void Save();

private:
    void Started() override;
    void FillIn();
    engine::Routine Restore();
    void RestoreHold(const ContainersSaveData& data);

    bool _isLoaded = false;
};

}  // namespace game
