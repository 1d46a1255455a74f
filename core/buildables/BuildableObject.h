#pragma once

#include "core/loaders/LoadableResourceData.h"
#include "engine/scene/Component.h"

namespace game {

class BounceEffect;
class ChangeScaleTween;
class EnableObjectByScaleTween;
class IBuildable;
class MultipleResourcesLoader;
class UniqueObjectID;
class UnlockableObject;

/// A building site. It collects a price, keeps what has been paid, and completes the IBuildable on or above it.
class BuildableObject : public engine::Component {
public:
    static constexpr float DECOR_SCALE = 1.4f;
    static constexpr float DECOR_ANIM_TIME = 0.8f;

    // Designer data
    engine::Ref<UniqueObjectID> _uniqueID;
    engine::Ref<MultipleResourcesLoader> _resourceLoader;
    /// Its object's children are the decorations of the site.
    engine::Ref<EnableObjectByScaleTween> _disableVfxTween;
    engine::Ref<ChangeScaleTween> _disableResourceLoaderTween;
    Price _buildPrice;
    /// These bounce at every payment, besides the bounce effects below this object.
    std::vector<engine::Ref<BounceEffect>> additiveBounces;

    ResourceEvent OnResourceAdded;
    /// Not raised for a building that is restored as built.
    engine::Event<> OnBuildCompleted;
    engine::Event<> OnBuildNotCompletedAtLoad;

    const std::string& ID() const;
    MultipleResourcesLoader& ResourceLoader() const { return *_resourceLoader; }
    const Price& ResourcesToLoad() const { return _buildPrice; }
    engine::Ref<UnlockableObject> TargetObject() const { return _curTraget; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsBuilded() const { return _isBuilded; }

    void CompleteBuilding();
    void ForceCompleteBuilding() { CompleteBuilding(); }

private:
    void Created() override;
    void Started() override;
    void Disabled() override;

    void Load();
    void Save();
    void RestoreAsBuilt();
    void AskForPayment();
    void OnPayment(LoadableResourceData& line);
    void ClearSite();
    engine::SceneObject& DecorRoot() const;

    engine::Ref<IBuildable> _curObject;
    engine::Ref<UnlockableObject> _curTraget;
    Price _resFilter;
    std::vector<engine::Ref<BounceEffect>> _effectors;
    std::vector<engine::Ref<engine::SceneObject>> _decors;
    bool _isInitialized = false;
    bool _isBuilded = false;
};

}  // namespace game
