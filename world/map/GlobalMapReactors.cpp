/*
 * Lets scene objects follow the map's state. The base class subscribes to OnStateChange on
 * creation, and the derived classes answer through OnMapStateChanged. The scaler also runs a
 * routine that copies the zoom to its object's scale in each frame until the map closes or the
 * object is disabled.
 */
#include "world/map/GlobalMapReactors.h"

#include "engine/ui/Canvas.h"
#include "world/map/GlobalMapLogic.h"

namespace game {

using namespace engine;

void GlobalMapReactor::Created() {
    GlobalMapLogic::OnStateChange->Add(this, &GlobalMapReactor::OnMapStateChanged);
}

void GlobalMapActivationCanvasHandler::OnMapStateChanged(bool isOpen) {
    Object().Require<ui::Canvas>().SetEnabled(!isOpen);
}

void GlobalMapObjectEnabler::OnMapStateChanged(bool isOpen) {
    // Keeps the object's own flag rather than its state under its parents, since that flag is what
    // SetActive writes back on closing.
    if (isOpen) prevState = Object().IsActiveSelf();
    Object().SetActive(isOpen ? isEnable : prevState);
}

void GlobalMapObjectScaler::Enabled() {
    // The map shows some objects only as it opens, possibly after this one has heard of it.
    if (GlobalMapLogic::Instance && GlobalMapLogic::Instance->IsEnable()) OnMapStateChanged(true);
}

void GlobalMapObjectScaler::OnMapStateChanged(bool isOpen) {
    // Enabled and the event may both report one opening; cancelling first leaves a single routine
    // setting the scale.
    _scaleRoutine.Cancel();
    if (!isOpen) {
        Object().SetLocalScale(Vec3(minScale));
    } else if (Object().IsActive()) {
        _scaleRoutine = Run(FollowZoom());
    }
}

Routine GlobalMapObjectScaler::FollowZoom() {
    while (IsActiveAndEnabled()) {
        // Halfway through the zoom, scales of 1 and 5 give 3.
        Object().SetLocalScale(Vec3(Lerp(minScale, maxScale, GlobalMapLogic::Instance->LinearZoomScale())));
        co_await NextFrame();
    }
}

}  // namespace game
