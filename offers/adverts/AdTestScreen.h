#pragma once

#include "offers/adverts/AdShower.h"

namespace game {

/// A developer's stand-in for adverts, whose buttons deliver the bridge's callbacks by hand.
/// Closing a window is left to whoever wires those buttons.
class AdTestScreen : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::SceneObject> _interstitialWindow;
    engine::Ref<engine::SceneObject> _rvWindow;

    void ShowInterstitial() const { Open(*_interstitialWindow); }
    void ShowRv() const { Open(*_rvWindow); }
    void OnInterstitialClosed() const { AdShower::OnInterstitialClosed(); }
    void RVSuccessed() const { AdShower::OnRvSuccessed(); }
    void RVClose() const { AdShower::OnRvFailed(); }

private:
    void Created() override;
    void Open(engine::SceneObject& window) const;
};

}  // namespace game
