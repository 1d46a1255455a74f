#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Ties something that changes once and for all to one of the saved flags.
class SpecialObjectSaver : public engine::Component {
public:
    // Designer data
    /// The index of the flag, which several savers may share.
    int _uniqueID = 0;

    engine::Event<> OnActivated;
    /// Raised at start-up, after the clouds have been restored, when the flag is already set.
    engine::Event<> OnActivatedFromSave;

    bool IsActivated() const;
    /// The saved state has been applied.
    bool IsInitialized() const { return _isInitialized; }

    void Activate();

private:
    void Started() override;
    engine::Routine Restore();

    bool _isInitialized = false;
};

}  // namespace game
