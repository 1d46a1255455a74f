#pragma once

#include "engine/scene/Component.h"

namespace game {

class BuildableObject;
class UnlockableBuildableObject;

/// Completes the building site on its object for free, once some other buildings stand.
class UnlockByOtherBuildables : public engine::Component {
public:
    // Designer data
    std::vector<engine::Ref<UnlockableBuildableObject>> _unlockByBuildNextBuildables;

    /// Raised again at every later start of the game.
    engine::Event<> OnUnlocked;

    bool IsUnlocked() const { return _buildedCount >= std::ssize(_unlockByBuildNextBuildables); }

private:
    void Created() override;
    void Started() override;
    engine::Routine WatchBuildings();
    void OnOtherBuilded();
    void CompleteIfUnlocked();

    engine::Ref<BuildableObject> _curBuildable;
    int _buildedCount = 0;
};

}  // namespace game
