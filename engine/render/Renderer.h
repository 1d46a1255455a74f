#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class DrawList;

/// Something that the camera draws while it is enabled, in view and on a layer of the camera's culling mask.
class Renderer : public Component {
public:
    virtual Bounds WorldBounds() const = 0;
    virtual void Draw(DrawList& list) const = 0;

    bool IsVisible() const;
    /// As IsVisible, to a camera already at hand.
    bool IsVisibleTo(const Camera& camera) const;
    /// False for one whose pictures are made apart from the camera's pass, as a canvas's are.
    virtual bool IsDrawnByCamera() const { return true; }
    /// Whether the object has a renderer that is visible.
    static bool IsInView(const SceneObject& object);
    /// Every enabled renderer, in no particular order.
    static const std::vector<Renderer*>& All();

protected:
    void Enabled() override;
    void Disabled() override;

private:
    std::size_t _slot = 0;
};

class MeshRenderer : public Renderer {
public:
    Asset<Mesh> mesh;
    std::shared_ptr<Material> material = Material::Lit();
    /// Multiplies the mesh's colours. Renderers with different tints still share a draw call.
    Color tint = WHITE;
    /// This renderer's own values, over those of the material. Having any costs a draw call.
    ShaderProperties properties;
    /// The sides of the mesh's box, as `Aspect::SidesOf` gives them, that something else covers for now. Faces that
    /// look only that way are not drawn.
    std::uint8_t coveredSides = 0;

    /// Gives this renderer a copy of its material, the first time, so that changes to it reach no other.
    Material& OwnMaterial();

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

private:
    const Material* _ownMaterial = nullptr;
};

/// A picture in the world, in the XY plane of its object. Solid things in front of it hide it.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color = WHITE;
    Vec2 size{1};

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;
};

}  // namespace engine
