#include "world/map/GlobalMapButtons.h"

#include "world/map/GlobalMapLogic.h"

namespace game {

void GlobalMapStateButton::OnButtonClick() {
    GlobalMapLogic::Instance->SetMapState(isEnable);
}

}  // namespace game
