#pragma once

#include "engine/scene/Singleton.h"

namespace engine {
class Camera;
class VirtualCamera;
}  // namespace engine

namespace game {

/// The map mode of the main view: opens and closes it, and pans and zooms the map camera within the world's bounds.
class GlobalMapLogic : public engine::Component {
public:
    /// True when the map has opened.
    static inline engine::RunLocal<engine::Event<bool>> OnStateChange;
    static inline engine::Singleton<GlobalMapLogic> Instance;

    // Designer data
    engine::LayerMask _nearMask = engine::ALL_LAYERS;
    engine::LayerMask _farMask = engine::ALL_LAYERS;
    /// Orthographic sizes. From the border on, the far mask applies.
    float _zoomMin = 1;
    float _zoomMax = 2;
    float _zoomLayerBorder = 2;
    float _zoomCoefficient = 1;
    float _dragCoefficient = 1;
    float _zoomDragSpeed = 1;
    bool _inverseDrag = false;
    float minX = -3000, maxX = 12500;
    float minZ = -6800, maxZ = 5100;
    engine::Ref<engine::VirtualCamera> _mapCamera;

    bool IsEnable() const { return _isEnabled; }
    /// 0 when zoomed in, 1 when zoomed out.
    float LinearZoomScale() const { return (_curZoom - _zoomMin) / (_zoomMax - _zoomMin); }

    void SetMapState(bool isEnabled);
    void SwitchMapState() { SetMapState(!_isEnabled); }
    void SetZoomDragCoeff(float coeff) { _zoomDragSpeed = coeff; }
    static float FixOrthographicSizeForZ(float size);

private:
    void Created() override;
    void Frame() override;
    void Open();
    void Close();

    void OnHoldDrag(engine::Vec2 direction);
    void OnEndDrag() { _isDragging = false; }
    void OnHoldZoom(float delta);
    void OnTouchZoom(engine::Vec3 worldPoint);
    void OnUntouchZoom() { _isZooming = _isFirstZoomDir = false; }

    void HoldDrag(engine::Vec2 direction);
    void HoldZoom(float zoomDelta);
    void PushInsideBounds();
    engine::Vec2 DirectionToPinch();

    /// The middle of the map view.
    engine::Vec3 _mapPosition() const;
    engine::Vec2 HalfView() const;
    /// How far a step would take the view over a bound; 0 when it stays inside or leads away from that bound.
    float DiffMaxX(engine::Vec3 step) const;
    float DiffMinX(engine::Vec3 step) const;
    float DiffMaxZ(engine::Vec3 step) const;
    float DiffMinZ(engine::Vec3 step) const;
    engine::Vec3 FixDirection(engine::Vec3 step) const;

    engine::Ref<engine::Camera> cam;
    engine::LayerMask _normalLayer = engine::ALL_LAYERS;
    engine::Vec3 _prevOffset{0};
    engine::Vec3 _globalTouchPos{0};
    engine::Vec2 _dragDirection{0};
    engine::Vec2 _zoomFirstDir{0};
    float _prevZoom = 0;
    float _curZoom = 0;
    float _zoomDelta = 0;
    bool _isEnabled = false;
    bool _isDragging = false;
    bool _isZooming = false;
    bool _isFirstZoomDir = false;
};

}  // namespace game
