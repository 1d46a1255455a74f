#pragma once

#include "core/transfer/Moveable.h"
#include "engine/scene/Component.h"

namespace game {

class ArtifactData;
class ArtifactsContainer;
class PlayerUnit;

struct IdAndPlace {
    std::string Id;
    engine::Ref<engine::SceneObject> Place;
};

/// The ship's room for one artifact.
class ArtifactsManager : public engine::Component, public IMoveableObjectHolder {
public:
    // Designer data
    engine::Ref<engine::SceneObject> defaultParent;
    std::vector<IdAndPlace> places;
    engine::Asset<ArtifactsContainer> container;

    engine::Ref<MoveableObject> Artifact;
    /// Of the artifact that is being taken aboard.
    game::ArtifactData* ArtifactData = nullptr;

    engine::Event<> onPlaceObject;

    IMoveableObject* GetObject() override;
    bool PlaceObject(engine::Ref<IMoveableObject> object) override;
    /// The hull must be long enough, and no other artifact aboard.
    bool CanPlaceObject() const override;
    void FreezeHolder() override {}
    engine::SceneObject& GetTransform() override { return *defaultParent; }

    engine::SceneObject& FindPlaceById(std::string_view id) const;

private:
    void Started() override;

    engine::Ref<PlayerUnit> player;
};

/// Puts an artifact that was aboard back on the ship after a restart. It sits beside the ArtifactsManager.
class ArtifactSpawner : public engine::Component {
public:
    // Designer data
    engine::Asset<ArtifactsContainer> container;

private:
    void Started() override;
};

}  // namespace game
