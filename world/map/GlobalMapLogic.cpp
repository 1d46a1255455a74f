/*
 * Runs the map camera from gesture events. The input handlers' events only store the latest drag
 * or zoom step and raise a flag; Frame applies the stored steps while the map is open. Panning
 * changes the camera's follow offset, and each step is first cut back by FixDirection to the
 * world's bounds. Open saves the camera's size, offset and culling mask, and Close puts them back,
 * so the two must alternate.
 */
#include "world/map/GlobalMapLogic.h"

#include "engine/render/Camera.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "presentation/camera/CameraController.h"
#include "ship/units/PlayerUnit.h"
#include "world/map/WorldMapInput.h"

namespace game {

using namespace engine;

void GlobalMapLogic::Created() {
    if (!Instance.Claim(*this)) return;
    cam = Camera::Main();
    WorldMapDragHandler::OnDrag->Add(this, &GlobalMapLogic::OnHoldDrag);
    WorldMapDragHandler::OnEndDrag->Add(this, &GlobalMapLogic::OnEndDrag);
    WorldMapZoomInputHandler::OnZoomed->Add(this, &GlobalMapLogic::OnHoldZoom);
    WorldMapZoomInputHandler::OnTouched->Add(this, &GlobalMapLogic::OnTouchZoom);
    WorldMapZoomInputHandler::OnUntouched->Add(this, &GlobalMapLogic::OnUntouchZoom);
}

void GlobalMapLogic::SetMapState(bool isEnabled) {
    // A repeated request must not reach Open, which would overwrite the saved view with the map's
    // own.
    if (isEnabled == _isEnabled) return;
    _isEnabled = isEnabled;
    isEnabled ? Open() : Close();
    // Raised last, so that listeners already find the new state and camera settings in place.
    OnStateChange->Raise(isEnabled);
}

void GlobalMapLogic::Open() {
    _prevZoom = std::exchange(_mapCamera->lens.orthographicSize, _zoomMin);
    _prevOffset = _mapCamera->followOffset;
    // Makes LinearZoomScale start from 0 for those who read it on opening.
    _curZoom = _zoomMin;
    CameraController::Instance->EnableCamera(CameraType::GlobalMapCamera);
    _normalLayer = std::exchange(cam->cullingMask, _nearMask);
}

void GlobalMapLogic::Close() {
    _mapCamera->lens.orthographicSize = _prevZoom;
    _mapCamera->followOffset = _prevOffset;
    CameraController::Instance->EnableCamera(CameraType::NearCamera);
    cam->cullingMask = _normalLayer;
}

float GlobalMapLogic::FixOrthographicSizeForZ(float size) {
    return size * Screen::Height() / Screen::Width();
}

void GlobalMapLogic::OnHoldDrag(Vec2 direction) {
    _dragDirection = direction;
    _isDragging = true;
}

void GlobalMapLogic::OnHoldZoom(float delta) {
    _zoomDelta = delta;
    _isZooming = true;
}

void GlobalMapLogic::OnTouchZoom(Vec3 worldPoint) {
    _globalTouchPos = worldPoint;
    _isFirstZoomDir = true;
}

void GlobalMapLogic::Frame() {
    if (!_isEnabled) return;
    // Zoom goes first, so that the drag is scaled and bounded by the new size.
    if (_isZooming) HoldZoom(_zoomDelta);
    if (_isDragging) HoldDrag(_dragDirection);
}

void GlobalMapLogic::HoldDrag(Vec2 direction) {
    // The step grows with the view: at twice _zoomMin the same drag moves the map twice as far.
    const float speed = _mapCamera->lens.orthographicSize / _zoomMin * _dragCoefficient;
    _mapCamera->followOffset += FixDirection(AtHeight(_inverseDrag ? -direction : direction) * speed);
    // In an editor a stored step is used once; elsewhere it is applied again in each frame until
    // OnEndDrag.
    if (Application->isEditor) _isDragging = false;
}

void GlobalMapLogic::HoldZoom(float zoomDelta) {
    float& size = _mapCamera->lens.orthographicSize;
    // The change is proportional to the current size. With _zoomMin 1, a coefficient of 1, size
    // 1.5 and delta 0.1, the new size is 1.5 + 1.5 * 0.1 = 1.65.
    const float wanted = size + size / _zoomMin * (_zoomCoefficient * zoomDelta);
    cam->cullingMask = wanted < _zoomLayerBorder ? _nearMask : _farMask;
    size = _curZoom = std::clamp(wanted, _zoomMin, _zoomMax);

    // Zooming out widens the view, which may carry its edges over a bound even though its middle
    // has not moved.
    if (zoomDelta > 0) PushInsideBounds();
    // At either limit the pinch no longer pans. The exact comparison works because clamp returns
    // the limit itself.
    if (size == _zoomMin || size == _zoomMax) return;
    HoldDrag(DirectionToPinch() * _zoomDragSpeed * -zoomDelta);
}

void GlobalMapLogic::PushInsideBounds() {
    // The Diff methods return 0 for a zero step, so one-unit steps probe the bounds. With minX
    // -3000 and the left edge at -3010, west is -3000 - (-3011) = 11, and the view moves 11 to the
    // right.
    const float west = DiffMinX(-RIGHT), south = DiffMinZ(-FORWARD);
    _mapCamera->followOffset += Vec3(west > 0 ? west : -DiffMaxX(RIGHT), 0, south > 0 ? south : -DiffMaxZ(FORWARD));
}

Vec2 GlobalMapLogic::DirectionToPinch() {
    const Vec2 direction = Normalized(Flat(_globalTouchPos - _mapPosition()));
    // The first call after OnTouchZoom records the pinch's direction. Later calls zero a component
    // whose sign differs from it: after (0.6, 0.8), a direction of (-0.1, 0.99) gives (0, 0.99).
    if (std::exchange(_isFirstZoomDir, false)) return _zoomFirstDir = direction;

    // The view never swings back within one pinch.
    const auto keepIfAlong = [](float now, float first) { return now * first > 0 ? now : 0; };
    return {keepIfAlong(direction.x, _zoomFirstDir.x), keepIfAlong(direction.y, _zoomFirstDir.y)};
}

Vec3 GlobalMapLogic::_mapPosition() const {
    // The offset is relative to the ship, so the view also moves when the ship does.
    return PlayerUnit::Instance->Object().Position() + _mapCamera->followOffset;
}

Vec2 GlobalMapLogic::HalfView() const {
    // The bounds checks take the size as the view's full width. Size 1000 on a 1080 by 2160 screen
    // gives half extents of 500 and 1000.
    const float half = 0.5f * _mapCamera->lens.orthographicSize;
    return {half, FixOrthographicSizeForZ(half)};
}

float GlobalMapLogic::DiffMaxX(Vec3 step) const {
    return step.x > 0 ? std::max(step.x + _mapPosition().x + HalfView().x - maxX, 0.f) : 0;
}

float GlobalMapLogic::DiffMinX(Vec3 step) const {
    return step.x < 0 ? std::max(minX - (step.x + _mapPosition().x - HalfView().x), 0.f) : 0;
}

float GlobalMapLogic::DiffMaxZ(Vec3 step) const {
    return step.z > 0 ? std::max(step.z + _mapPosition().z + HalfView().y - maxZ, 0.f) : 0;
}

float GlobalMapLogic::DiffMinZ(Vec3 step) const {
    return step.z < 0 ? std::max(minZ - (step.z + _mapPosition().z - HalfView().y), 0.f) : 0;
}

Vec3 GlobalMapLogic::FixDirection(Vec3 step) const {
    // With maxX 12500 and the right edge at 12400, a step of 300 goes 200 too far and is cut to
    // 100. The minimum is checked against the corrected step, so it has the last word if the view
    // is wider than the bounds.
    step.x -= DiffMaxX(step);
    step.x += DiffMinX(step);
    step.z -= DiffMaxZ(step);
    step.z += DiffMinZ(step);
    return step;
}

}  // namespace game
