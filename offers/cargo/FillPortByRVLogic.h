#pragma once

#include <limits>

#include "engine/scene/Component.h"
#include "engine/system/Time.h"

namespace game {

class ContainerSpawner;
class FillPortButtonTarget;
class PlayerTrigger;
class PlayerUnit;
class Port;
class PortBuyZone;

/// Offers to refill the storage of the buy zone above it for a video, while that is low and the ship is in port.
class FillPortByRVLogic : public engine::Component {
public:
    // Designer data
    engine::Ref<FillPortButtonTarget> _buttonTarget;
    /// From the end of one video, watched or not, to the next offer.
    float _offerCooldownInSec = 60;
    /// The stock must be below this share of the storage's places.
    float _maxPercentCondition = 0.5f;

    bool CheckOfferState() const;
    void StartOfferShowing();
    void ShowOffer() { SetOfferShown(true); }
    void HideOffer() { SetOfferShown(false); }
    /// Makes the next video this offer's.
    void SetupRVEvent();
    void FillZone();

private:
    void Created() override;
    void DescribeStorage();
    void SetOfferShown(bool isShown);
    void OnPlayerEnterZone(PlayerUnit&) { StartOfferShowing(); }
    void OnPlayerLeaveZone(PlayerUnit&) { HideOffer(); }
    void OnContainersCountChanged();
    void OnRvClosed(bool isSuccessed);

    /// Stays set once the button has been pressed away.
    bool _isShowingOffer = false;
    engine::Ref<PlayerTrigger> _nearZoneTrigger;
    engine::Ref<PortBuyZone> _currentZone;
    engine::Ref<ContainerSpawner> _spawner;
    engine::Ref<Port> _port;
    /// Real seconds, which a clock set back or forward does not disturb.
    double _lastShowedTime = -std::numeric_limits<double>::infinity();
};

}  // namespace game
