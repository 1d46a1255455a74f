#pragma once

#include "engine/scene/Component.h"

namespace game {

class EnableObjectByScaleTween;
class PlayerTrigger;
class PlayerUnit;

/// Tells a ship that waits for special cargo that it is still too short to carry it.
class NeedUpgradeNotification : public engine::Component {
public:
    // Designer data
    engine::Ref<PlayerTrigger> _playerTrigger;
    engine::Ref<EnableObjectByScaleTween> _scaleTween;

private:
    void Created() override;
    void OnPlayerEnter(PlayerUnit& unit);
    void OnPlayerLeave();

    bool _isEnabled = false;
};

}  // namespace game
