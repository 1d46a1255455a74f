/*
 * Writes three figures of the ship's hold as text, once on binding and again whenever the resizer
 * reports new values.
 */
#include "presentation/hud/ShipInfo.h"

#include "core/cargo/ContainersManager.h"
#include "engine/ui/Text.h"
#include "ship/hull/ShipResizer.h"
#include "ship/units/PlayerUnit.h"

namespace game {

void ShipInfo::Bind(PlayerUnit& unit) {
    player = unit;
    _shipResizer = unit.ShipResizer();
    _shipResizer->OnValuesChanged.Add(this, &ShipInfo::UpdateTexts);
    UpdateTexts();
}

// Bind must have run, since both references are used unchecked.
void ShipInfo::UpdateTexts() {
    _lengthCountText->SetValue(std::to_string(_shipResizer->CurrentLengthLevel()));
    _heightCountText->SetValue(std::to_string(_shipResizer->CurrentHeightLevel()));
    _totaltCountText->SetValue(std::to_string(player->ContainerManager().PlacesCount()));
}

}  // namespace game
