#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

struct Lens {
    /// Half the height of the view, in world units.
    float orthographicSize = 100;
    float nearClip = 1;
    float farClip = 20000;
};

/// A view that the real camera can take. Of the enabled ones, the highest priority has the camera, and among equals
/// the one enabled last. It looks along its object's forward axis.
class VirtualCamera : public Component {
public:
    Lens lens;
    int priority = 0;
    /// Without one, the view is from the object's own position.
    Ref<SceneObject> follow;
    /// From the followed object to the point in the middle of the view, in world axes.
    Vec3 followOffset{0};
    /// How far back from that point the camera stands.
    float distance = 5000;
    /// Seconds that the camera takes to come to this view.
    float blendIn = 0.8f;
    /// At most this long to leave it again.
    float blendOut = 10;

private:
    void Enabled() override;
    void Disabled() override;
};

/// The orthographic camera that the world is seen through. It blends to whichever virtual camera has it.
class Camera : public Component {
public:
    Lens lens;
    LayerMask cullingMask = ALL_LAYERS;
    Color background = BLACK;
    /// Width over height. On a screen narrower than this the view keeps the width it would have here and sees
    /// further up and down instead, so that a tall phone cuts nothing off the sides.
    float narrowestAspect = 0;

    /// The enabled camera; empty when there is none.
    static Ref<Camera> Main();

    /// Pixels from the lower left corner, and the distance in front of the camera as z.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    /// Where the ray through a pixel meets a level plane.
    Vec3 ScreenToGround(Vec2 pixel, float height = 0) const;
    bool Sees(const Bounds& bounds) const;
    Mat4 ViewProjection() const;
    bool IsBlending() const { return _blendLeft > 0; }
    /// Half the width and height of what it sees, in world units.
    Vec2 HalfView() const;

private:
    friend class Engine;

    struct View {
        /// The point in the middle, and how far back the camera stands.
        Vec3 focus{0};
        float distance = 0;
        Quat rotation = NO_ROTATION;
        Lens lens;
    };

    static void FollowVirtualCameras(float seconds);
    static View ViewOf(const VirtualCamera& camera);
    void Enabled() override;
    void Disabled() override;
    void Follow(VirtualCamera& live, float seconds);

    Ref<VirtualCamera> _live;
    View _view, _blendFrom;
    Vec3 _lastGoal{0};
    float _blendLength = 0, _blendLeft = 0;
};

}  // namespace engine
