#pragma once

#include "engine/scene/Component.h"

namespace game {

class PlayerUnit;
struct ContainersSaveData;

/// Restores the ship's cargo at the start, and writes it whenever focus is lost.
class ContainersDataSaveLoader : public engine::Component {
public:
    // Designer data
    engine::Ref<PlayerUnit> _unit;

    /// Does nothing before the cargo has been restored, so that an empty hold never replaces the saved one.
    void Save();

private:
    void Started() override;
    void FocusChanged(bool hasFocus) override;
    engine::Routine Restore();
    void RestoreHold(const ContainersSaveData& data);

    bool _isLoaded = false;
};

}  // namespace game
