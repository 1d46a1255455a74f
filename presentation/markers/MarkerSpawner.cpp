/*
 * Waits until the game has fully loaded and a player unit exists, then keeps the camera and the
 * ship that Bind hands to each marker.
 */
#include "presentation/markers/MarkerSpawner.h"

#include "core/startup/GameStateController.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

void MarkerSpawner::Started() {
    RunToCompletion([this] { return AwaitShip(); });
}

Routine MarkerSpawner::AwaitShip() {
    co_await Until([] { return GameStateController::IsGameLoadCompletedFully() && PlayerUnit::Exists(); });
    _mainCamera = Camera::Main();
    _playerTransform = PlayerUnit::Instance->Object();
    _isInited = true;
}

// Dereferences the kept camera and ship, so call it only once IsInited is true.
void MarkerSpawner::Bind(WorldUIPointer& marker, Component& target) const {
    marker.SetupPointer(target, _screenRect->LocalRect(), *_mainCamera, *_playerTransform, _drawDistance, 0);
}

}  // namespace game
