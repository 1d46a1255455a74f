/*
 * Makes markers for containers and port names, and publishes the marker area each frame in local
 * units and in pixels. Initialize keeps the camera and the ship before it raises the static flag,
 * so targets must wait for that flag before they ask for a marker. FromPixels relates the two
 * areas to each other.
 */
#include "presentation/markers/WorldUIManager.h"

#include "core/startup/GameStateController.h"
#include "presentation/markers/ContainerPointerTarget.h"
#include "presentation/markers/ContainersPointer.h"
#include "presentation/markers/PortNameField.h"
#include "presentation/markers/PortNameTarget.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

void WorldUIManager::Started() {
    RunToCompletion([this] { return Initialize(); });
}

Routine WorldUIManager::Initialize() {
    co_await Until(GameStateController::IsBaseLoaded);
    _mainCamera = Camera::Main();
    _playerTransform = PlayerUnit::Instance->Object();
    *_isInitialized = true;
}

void WorldUIManager::Frame() {
    // The window can be resized at any time.
    *_markerArea = _screenRectTransform->LocalRect();
    *_markerAreaInPixels = _screenRectTransform->ScreenRect();
}

Rect WorldUIManager::FromPixels(const Rect& pixels) {
    const Rect& area = *_markerArea;
    const Rect& seen = *_markerAreaInPixels;
    // An area without width or height in pixels would make the scale divide by zero.
    if (seen.width <= 0 || seen.height <= 0) return {};
    const Vec2 scale = area.Size() / seen.Size();
    return Rect::Between(area.Min() + (pixels.Min() - seen.Min()) * scale,
                         area.Min() + (pixels.Max() - seen.Min()) * scale);
}

void WorldUIManager::InitNewContainerPointer(ContainerPointerTarget& containerTarget) {
    ContainersPointer& marker = _containersPointerTemplate.Instantiate(Object());
    Bind(marker, containerTarget);
    // The target must have a parent. Without a grandparent the marker keeps its plain name.
    if (const SceneObject* place = containerTarget.Object().Parent()->Parent()) {
        marker.Object().SetName(marker.Object().Name() + " " + place->Name());
    }
}

void WorldUIManager::InitNewPortNamePointer(PortNameTarget& portNameTarget) {
    Bind(_portNameTemplate.Instantiate(Object()), portNameTarget);
}

void WorldUIManager::Bind(WorldUIPointer& marker, Component& target) const {
    marker.SetupPointer(target, _screenRectTransform->LocalRect(), *_mainCamera, *_playerTransform, _drawDistance,
                        _screenDisablingOffset);
}

}  // namespace game
