#pragma once

#include "offers/upgrade/UpgradeShipRvOfferLogic.h"

namespace engine::ui {
class Image;
}

namespace game {

class ChangeScaleTween;
class ShakeRotationEffect;
class UpgradeButton;

/// Puts a video button in the place of one upgrade's price, and grants that upgrade.
/// Its object must be active before the screen first opens, and lie below the offer's logic.
class UpgradeShipRvOfferLogicUI : public engine::Component {
public:
    // Designer data
    engine::Ref<UpgradeButton> _currentButton;
    engine::Ref<engine::SceneObject> _rvOfferButton;
    /// Forward shrinks the video button away.
    engine::Ref<ChangeScaleTween> _disableButtonTween;
    engine::Ref<engine::ui::Image> _buttonMainImage;
    engine::Ref<ShakeRotationEffect> _shakeRotationEffect;

    void EnableOffer(RvOfferState offerType);
    void DisableOffer();
    void ForceDisableOffer();
    void ShowRV();

private:
    void Created() override;
    void Started() override { _rvOfferButton->SetActive(false); }
    void OnRvClosed(bool isSuccessed);
    void ShowPrice();

    engine::Ref<UpgradeShipRvOfferLogic> _rvOfferLogic;
    RvOfferState _currentOfferType = RvOfferState::None;
};

}  // namespace game
