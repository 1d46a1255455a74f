#include "world/continents/ContinentMarker.h"

#include "world/map/GlobalMapLogic.h"

namespace game {

void ContinentMarker::Started() {
    ContinentCloudsManager::Instance->AddContinentMarker(*this);
    GlobalMapLogic::OnStateChange->Add(this, &ContinentMarker::OnChangeState);
}

void ContinentMarker::SetState(bool active) {
    isActive = active;
    for (const auto& object : objects) object->SetActive(IsActive());
}

void ContinentMarker::OnChangeState(bool mapEnable) {
    // The map only overrides the state, so that a revive or a crossing while it is open still holds afterwards.
    _isMapOpen = mapEnable;
    SetState(isActive);
}

}  // namespace game
