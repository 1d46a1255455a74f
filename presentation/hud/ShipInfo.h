#pragma once

#include "presentation/hud/HudWidget.h"

namespace engine::ui {
class Text;
}

namespace game {

class ShipResizer;

/// Shows the rows, layers and capacity of the ship's hold.
class ShipInfo : public HudWidget {
public:
    // Designer data
    engine::Ref<engine::ui::Text> _lengthCountText;
    engine::Ref<engine::ui::Text> _heightCountText;
    engine::Ref<engine::ui::Text> _totaltCountText;

    void UpdateTexts();

private:
    void Bind(PlayerUnit& unit) override;

    engine::Ref<ShipResizer> _shipResizer;
    engine::Ref<PlayerUnit> player;
};

}  // namespace game
