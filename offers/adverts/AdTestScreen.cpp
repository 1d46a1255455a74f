/*
 * Hides both advert windows at creation, and opens one only while neither is active.
 */
#include "offers/adverts/AdTestScreen.h"

namespace game {

void AdTestScreen::Created() {
    _interstitialWindow->SetActive(false);
    _rvWindow->SetActive(false);
}

void AdTestScreen::Open(engine::SceneObject& window) const {
    if (!_interstitialWindow->IsActiveSelf() && !_rvWindow->IsActiveSelf()) window.SetActive(true);
}

}  // namespace game
