#pragma once

#include <string>
#include <vector>

#include "core/unlock/UnlockableObject.h"

namespace game {

/// Shows its object once the cloud above it opens, or shows it only until then.
class EnableObjectByCloud : public UnlockableObject {
public:
    // Designer data
    /// The state that the object takes when the cloud opens.
    bool isEnable = true;

private:
    void Created() override;
    void OnCloudUnlocked(CloudPack& pack) override;
    void Apply() { Object().SetActive(IsUnlockedByCloud() == isEnable); }
};

/// Keeps its object, but not the children, on one layer while the cloud above it is closed and on another after.
class SwitchLayersByCloud : public UnlockableObject {
public:
    // Designer data
    /// Layer numbers, despite their names.
    int enableMask = 0;
    int disableMask = 10;

private:
    void Created() override;
    void OnCloudUnlocked(CloudPack& pack) override;
    void Apply() { Object().SetLayer(IsUnlockedByCloud() ? enableMask : disableMask); }
};

/// Hides its object until the cloud above it opens, but only after everything on and below it has been created.
class UnlockableObjectHider : public UnlockableObject {
private:
    void Started() override;
    void OnCloudUnlocked(CloudPack& pack) override;
};

/// Shows or hides its object by a set of clouds, which may lie in other world parts.
class EnableObjectByClouds : public engine::Component {
public:
    // Designer data
    /// Whether all of the clouds must be open, or just one.
    bool enableFromAllClouds = true;
    bool isReverse = false;
    std::vector<std::string> cloudsFromAnotherScenes;
    std::vector<engine::Ref<CloudPack>> clouds;

    /// A cloud has opened, and the condition holds.
    engine::Event<> OnConditionMet;

private:
    void Started() override;
    void SetUp();
    void Apply();

    bool isInited = false;
};

}  // namespace game
