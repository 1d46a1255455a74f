#pragma once

#include "engine/render/MeshBuilder.h"
#include "engine/scene/SceneObject.h"

namespace content {

/// Things that stand together on level ground, merged into one mesh, with their soft shadows in a second.
class Scenery {
public:
    /// It will be a child of `parent`, which must have its place in the world already.
    explicit Scenery(engine::SceneObject& parent);

    /// `model` draws on the builder it is given, and returns the room that the thing takes.
    template <class Model>
    Scenery& Place(engine::Vec2 at, float heading, Model&& model) {
        AddShadow(at, heading, model(_solids.At(engine::AtHeight(at), heading)));
        return *this;
    }
    /// For what casts no shadow.
    engine::MeshBuilder& Mesh() { return _solids; }

    engine::SceneObject& Finish(std::string name, engine::Vec3 position = engine::Vec3(0)) const;

private:
    void AddShadow(engine::Vec2 at, float heading, engine::Vec3 size);

    engine::SceneObject& _parent;
    engine::Quat _toWorld;
    engine::MeshBuilder _solids, _shadows;
};

/// Makes an object rise out of the ground whenever it is activated.
engine::SceneObject& RiseWhenShown(engine::SceneObject& object, float seconds = 0.7f);

}  // namespace content
