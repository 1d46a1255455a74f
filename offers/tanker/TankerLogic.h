#pragma once

#include "core/cargo/ContainerTypes.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace game {

class BaseIdleConverterRVOffer;
class EnableObjectByScaleTween;
class ForceConvertButtonTarget;
class NearCameraZone;
class PlayerTrigger;
class PlayerUnit;
class ShipLocalMoving;
class TankerCamera;

/// The tanker of an offer: it sails in, shows its button to a ship alongside that has room, and sails out.
class TankerLogic : public engine::Component {
public:
    // Designer data
    /// Where its containers take off.
    engine::Ref<engine::SceneObject> BarrelInitPosition;
    /// Shows and hides the model.
    engine::Ref<EnableObjectByScaleTween> ShipTransform;
    engine::Ref<ShipLocalMoving> moveController;
    engine::Ref<NearCameraZone> zone;
    engine::Ref<ForceConvertButtonTarget> _buttonTarget;
    engine::Ref<TankerCamera> tankerCamera;

    /// The ship has come alongside with too little room.
    engine::Event<> OnNotEnoughMoney;
    engine::Event<> OnOpenRV;
    engine::Event<> OnCloseRV;
    engine::Event<> OnCastOff;

    void SetupButton(BaseIdleConverterRVOffer& targetLogic, ContainerTypes inputType, ContainerTypes outputType);
    void EnableCameraTrigger();
    void SetContainerLimit(int count) { containerMinimumCount = count; }

    /// Sails in. False while it is under way.
    bool TrySetupRVShip();
    /// Takes the button away until the next berthing.
    void UnsubRVShow();
    void RemoveShip();

private:
    void Started() override;
    void SubRVShow();
    bool HasRoom(const PlayerUnit& unit) const;
    void HandleOpenRV(PlayerUnit& unit);
    void HandleCloseRV(PlayerUnit& unit);
    void DisableModel();

    int containerMinimumCount = 0;
    engine::Ref<PlayerTrigger> nearZoneTrigger;
};

}  // namespace game
