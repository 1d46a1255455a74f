/*
 * Moves an orthographic camera to the view of the leading virtual camera and converts between
 * world, screen and clip space. Cameras of both kinds register here when enabled and leave when
 * disabled. FollowVirtualCameras picks one virtual camera and hands it to the main camera's
 * Follow, which writes the lens and the object's pose. The conversions read both back, so they
 * give the new view only after that step.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/system/Screen.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

RunLocal<Ref<Camera>> mainCamera;
/// In the order they were enabled.
RunLocal<std::vector<VirtualCamera*>> virtualCameras;

}  // namespace

void VirtualCamera::Enabled() {
    virtualCameras->push_back(this);
}

void VirtualCamera::Disabled() {
    std::erase(*virtualCameras, this);
}

Ref<Camera> Camera::Main() {
    return *mainCamera;
}

void Camera::Enabled() {
    *mainCamera = this;
}

void Camera::Disabled() {
    // Another camera may have taken over since, and must stay the main one when this one is
    // disabled.
    if (mainCamera->Get() == this) *mainCamera = nullptr;
}

Vec2 Camera::HalfView() const {
    const float aspect = Screen::Width() / Screen::Height();
    // With a narrowestAspect of 1 on a screen of aspect 0.5, a size of 100 gives a half height of
    // 200 and a half width of 100.
    const float halfHeight = lens.orthographicSize * std::max(1.f, narrowestAspect / aspect);
    return {aspect * halfHeight, halfHeight};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Mat4& pose = Object().WorldMatrix();
    // A vector on the left is dotted with each axis of the pose, which undoes the rotation as long
    // as the object is unscaled.
    const Vec3 inView = (point - Vec3(pose[3])) * glm::mat3(pose);
    return {(Vec2(inView) / HalfView() + 1.f) / 2.f * Screen::Size(), inView.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
    return Object().ToWorld({(Vec2(screenPoint) / Screen::Size() * 2.f - 1.f) * HalfView(), screenPoint.z});
}

Vec3 Camera::ScreenToGround(Vec2 pixel, float height) const {
    const Vec3 origin = ScreenToWorld({pixel, 0});
    const Vec3 forward = Object().Forward();
    return std::abs(forward.y) < 1e-6f ? origin : origin + forward * (height - origin.y) / forward.y;
}

bool Camera::Sees(const Bounds& bounds) const {
    const Mat4& pose = Object().WorldMatrix();
    const Vec3 offset = bounds.center - Vec3(pose[3]);
    const auto isWithin = [&](int axis, float middle, float half) {
        const Vec3 direction(pose[axis]);
        return std::abs(glm::dot(offset, direction) - middle) <= half + glm::dot(glm::abs(direction), bounds.extents);
    };
    const Vec2 half = HalfView();
    return isWithin(0, 0, half.x) && isWithin(1, 0, half.y) &&
           isWithin(2, (lens.farClip + lens.nearClip) / 2, (lens.farClip - lens.nearClip) / 2);
}

Mat4 Camera::ViewProjection() const {
    const float halfDepth = (lens.farClip - lens.nearClip) / 2;
    // The inner pose stretches a cube from -1 to 1 over the view volume, so the inverse takes that
    // volume to clip space.
    return glm::inverse(Object().WorldMatrix() *
                        Pose(FORWARD * (lens.nearClip + halfDepth), NO_ROTATION, {HalfView(), halfDepth}));
}

void Camera::FollowVirtualCameras(float seconds) {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* candidate : *virtualCameras) {
        if (!live || candidate->priority >= live->priority) live = candidate;
    }
    if (live && Main()) Main()->Follow(*live, seconds);
}

Camera::View Camera::ViewOf(const VirtualCamera& camera) {
    const Quat rotation = camera.Object().Rotation();
    if (!camera.follow) return {camera.Object().Position(), 0, rotation, camera.lens};
    return {camera.follow->Position() + camera.followOffset, camera.distance, rotation, camera.lens};
}

void Camera::Follow(VirtualCamera& live, float seconds) {
    const View goal = ViewOf(live);
    if (_live.Get() != &live) {
        // With no earlier live camera the length is 0 and the view jumps. Otherwise the blend
        // starts from the view last shown, even one halfway through a blend.
        _blendLength = _blendLeft = _live ? std::min(live.blendIn, _live->blendOut) : 0;
        _blendFrom = _view;
        _live = live;
        _lastGoal = goal.focus;
    }
    // The view being left travels along with the new one, so that a blend does not fall behind a moving ship.
    _blendFrom.focus += goal.focus - std::exchange(_lastGoal, goal.focus);
    _blendLeft = std::max(_blendLeft - seconds, 0.f);

    _view = goal;
    if (IsBlending()) {
        const float t = Eased(Ease::InOutSine, 1 - _blendLeft / _blendLength);
        const float fromSize = _blendFrom.lens.orthographicSize;
        _view.focus = Lerp(_blendFrom.focus, goal.focus, t);
        _view.distance = Lerp(_blendFrom.distance, goal.distance, t);
        _view.rotation = Slerp(_blendFrom.rotation, goal.rotation, t);
        // Sizes blend by ratio, so halfway from 100 to 400 is 200. Both must be above 0.
        _view.lens.orthographicSize = fromSize * std::pow(goal.lens.orthographicSize / fromSize, t);
    }
    lens = _view.lens;
    Object().SetRotation(_view.rotation).SetPosition(_view.focus - _view.rotation * FORWARD * _view.distance);
}

}  // namespace engine
