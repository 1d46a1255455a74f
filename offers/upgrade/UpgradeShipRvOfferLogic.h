#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ship/upgrades/Upgrade.h"

namespace game {

class PlayerUnit;
class UpgradeSystemUI;

enum class RvOfferState { None, LengthOffer, SpeedOffer };

/// While the upgrade screen is open, picks one upgrade that the player cannot afford, to be offered for a video.
class UpgradeShipRvOfferLogic : public engine::Component {
public:
    static constexpr float DELAY_BETWEEN_REWARDS = 60;

    // Designer data
    engine::Ref<UpgradeSystemUI> _upgradeSystemUI;

    engine::Event<RvOfferState> OnNeedToShowOffer;
    engine::Event<> OnNeedToHideOffer;

    void TryToShowOffer();
    void HideOffer();
    /// To be told by the row that asked for the video, before it grants the level, so that every grant starts a rest.
    void OnRvClosed(bool isSuccessed);

private:
    void Created() override;
    void Started() override;
    engine::Routine AwaitShip();
    void OnUpgrade(Upgrade) { TryToShowOffer(); }
    void OnMoneyAdded(int count);
    void ListPossibleOffers();
    bool IsOutOfReach(RvOfferState offer) const;

    engine::Ref<PlayerUnit> _playerUnit;
    RvOfferState _currentOfferState = RvOfferState::None;
    std::vector<RvOfferState> _currLockedStates;
    double _lastSuccessReward = -DELAY_BETWEEN_REWARDS;
};

}  // namespace game
