#pragma once

#include "core/unlock/IBuildable.h"
#include "core/unlock/UnlockableObject.h"

namespace game {

/// An unlockable object that works only once it is also built. Without a BuildableObject on or below it, it counts
/// as built from its start.
class UnlockableBuildableObject : public UnlockableObject, public IBuildable {
public:
    /// It has become built, live or from the save.
    engine::Event<> OnBuildingCompleted;

    bool IsBuilded() const override { return _isBuilded; }
    void SetIsBuilded(bool isBuilded) override { _isBuilded = isBuilded; }
    bool IsBuildLogicInitialized() const override { return _isBuildLogicInitialized; }
    void SetIsBuildLogicInitialized(bool isInitialized) override { _isBuildLogicInitialized = isInitialized; }
    bool HasBuildableObjectComponent() const override { return _hasBuildableObjectComponent; }
    void SetHasBuildableObjectComponent(bool hasComponent) override { _hasBuildableObjectComponent = hasComponent; }

    void OnBuildingNotCompeltedAtLoad() override;
    void OnBuilded() override;
    void OnBuildedAtLoad() override;

protected:
    void Started() override;
    void OnCloudUnlocked(CloudPack& pack) override;

    /// Where a subclass switches its function on. At start-up both may be called, one after the other.
    virtual void OnUnlockedAndBuilded() {}
    virtual void OnUnlockedAndBuildedBySave() {}

private:
    bool _isBuilded = false;
    bool _isBuildLogicInitialized = false;
    bool _hasBuildableObjectComponent = false;
};

}  // namespace game
