#pragma once

#include "engine/scene/Component.h"

namespace game {

class PlayerUnit;

/// A screen widget that shows something of the player's ship, and is idle until the game has loaded.
class HudWidget : public engine::Component {
protected:
    void Started() override;
    /// Called once.
    virtual void Bind(PlayerUnit& player) = 0;

private:
    engine::Routine AwaitShip();
};

}  // namespace game
