#pragma once

namespace game {

/// What a BuildableObject needs of the thing that it builds.
class IBuildable {
public:
    virtual ~IBuildable() = default;

    virtual bool IsBuilded() const = 0;
    virtual void SetIsBuilded(bool isBuilded) = 0;
    /// Whether it is known yet, after loading, if the thing is built.
    virtual bool IsBuildLogicInitialized() const = 0;
    virtual void SetIsBuildLogicInitialized(bool isInitialized) = 0;
    virtual bool HasBuildableObjectComponent() const = 0;
    virtual void SetHasBuildableObjectComponent(bool hasComponent) = 0;

    virtual void OnBuildingNotCompeltedAtLoad() = 0;
    virtual void OnBuilded() = 0;
    virtual void OnBuildedAtLoad() = 0;
};

}  // namespace game
