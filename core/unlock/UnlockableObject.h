#pragma once

#include "engine/scene/Component.h"

namespace game {

class CloudPack;

/// Base of whatever stays dormant until the cloud above it in the hierarchy is opened.
/// A subclass that overrides Created or Started calls this class's as well.
class UnlockableObject : public engine::Component {
public:
    /// Never raised for an object outside clouds, which is unlocked from its creation.
    engine::Event<> OnUnlocked;

    /// Empty for an object outside clouds.
    engine::Ref<CloudPack> Clouds() const { return _clouds; }
    bool IsUnlockedByCloud() const { return _isUnlockedByCloud; }
    void SetIsUnlockedByCloud(bool isUnlocked) { _isUnlockedByCloud = isUnlocked; }

protected:
    void Created() override;
    void Started() override;

    /// The cloud has been restored from the save, and is still closed.
    virtual void OnCloundNotUnlocked() {}
    /// The cloud has been restored from the save.
    virtual void OnCloudInitialized();
    /// The cloud has opened, or was found open.
    virtual void OnCloudUnlocked(CloudPack& pack);

private:
    engine::Ref<CloudPack> _clouds;
    bool _isUnlockedByCloud = false;
    bool _missedCloudInitialization = false;
};

}  // namespace game
