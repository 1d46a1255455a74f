#pragma once

#include "engine/scene/Component.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class CloudPack;
class PlayerTrigger;
class PlayerUnit;

/// Base of the components that take the view from the rig for a while, with a camera of their own.
class CutSceneCamera : public engine::Component {
public:
    // Designer data
    /// Seconds before a timed showing, and its length.
    float _startDisableDelay = 0;
    float _disableDelay = 0;
    engine::Ref<PlayerTrigger> _playerTrigger;
    /// Its priority must be above those of the rig.
    engine::Ref<engine::VirtualCamera> _vcam;
    engine::Ref<engine::SceneObject> _cameraObject;
    float nearClipPlane = -300;

protected:
    void Created() override;
    /// A showing that is cut short must not keep the view.
    void Disabled() override;
    virtual engine::Routine WaitAndDisable();
    void GiveViewBack();
};

/// Shows a cloud while the ship waits before it, and once more when it has been bought.
class CloudAreaCamera : public CutSceneCamera {
public:
    // Designer data
    float _enableDelay = 0;
    engine::Ref<CloudPack> _cloudPack;

    void EnableCamera(PlayerUnit& unit);
    void DisableCamera(PlayerUnit& unit);
    /// The showing after the purchase.
    void DisableWithDelay();

private:
    void Created() override;
    void OnCloudUnlocked(CloudPack& pack);
    engine::Routine WaitAndEnable();

    engine::RoutineHandle _enableRoutine;
    engine::RoutineHandle _disableRoutine;
};

/// Shows the tanker once for each Init, when the ship next arrives.
class TankerCamera : public CutSceneCamera {
public:
    virtual void Init();
    virtual void EnableCamera(PlayerUnit& unit);

private:
    engine::RoutineHandle _enableRoutine;
};

}  // namespace game
