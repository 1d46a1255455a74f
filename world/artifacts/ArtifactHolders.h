#pragma once

#include "core/transfer/Moveable.h"
#include "engine/scene/Component.h"

namespace game {

class ArtifactData;
class ArtifactsContainer;
class CurrencyObject;
class PlayerTrigger;
class PlayerUnit;

/// One end of an artifact's errand, with the zone that the ship enters.
class BaseArtifactHolder : public engine::Component, public IMoveableObjectHolder {
public:
    // Designer data
    std::string artifactId;
    engine::Asset<ArtifactsContainer> container;
    engine::Ref<PlayerTrigger> trigger;
    /// Where flights start and end.
    engine::Ref<engine::SceneObject> movablePosition;

    engine::Event<> onStartMoving;
    engine::Event<> onPlaceObject;

    const std::string& ArtifactId() const { return artifactId; }
    /// Null when the container has no artifact of this id.
    game::ArtifactData* ArtifactData() const { return artifactData; }
    const ArtifactsContainer& ArtifactContainer() const { return *container; }

    bool PlaceObject(engine::Ref<IMoveableObject> object) override;
    void FreezeHolder() override {}
    engine::SceneObject& GetTransform() override { return *movablePosition; }

private:
    void Created() override;
    game::ArtifactData* GetArtifactData() const;
    virtual void OnEnterPlayer(PlayerUnit& player) = 0;

    game::ArtifactData* artifactData = nullptr;
};

/// Where an artifact waits to be taken aboard.
class GetArtifactHolder : public BaseArtifactHolder {
public:
    // Designer data
    engine::Ref<MoveableObject> artifact;

    IMoveableObject* GetObject() override;
    bool CanPlaceObject() const override { return false; }

private:
    void OnEnterPlayer(PlayerUnit& player) override;
};

/// Where an artifact is delivered, for a crystal.
class GiveArtifactHolder : public BaseArtifactHolder {
public:
    // Designer data
    engine::Ref<CurrencyObject> reward;
    /// Shows the artifact once it is delivered.
    engine::Ref<engine::SceneObject> artifact;

    IMoveableObject* GetObject() override { return {}; }
    bool PlaceObject(engine::Ref<IMoveableObject> object) override;
    bool CanPlaceObject() const override;

private:
    void OnEnterPlayer(PlayerUnit& player) override;
};

}  // namespace game
