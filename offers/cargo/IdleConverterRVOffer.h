#pragma once

#include "engine/scene/Component.h"

namespace game {

class ForceConvertButtonTarget;
class IdleConverter;
class PlayerTrigger;
class PlayerUnit;

/// Base of the offers of containers for a video at the converter above it, which begin when the ship enters a zone.
class BaseIdleConverterRVOffer : public engine::Component {
public:
    // Designer data
    int _containersToAddByRV = 0;

    int ContainerCountToAdd() const { return _containersToAddByRV; }
    bool IsOfferEnabled() const { return _isNeedToShow; }

    /// Makes the next video this offer's, if it is on.
    void SetupRVEvent();

protected:
    void Created() override;
    virtual void OnPlayerEnterZone(PlayerUnit& unit);
    virtual void OnPlayerLeaveZone(PlayerUnit& unit);
    virtual void EnableOffer();
    virtual void StartOfferShowing();
    virtual bool CanShowOffer() const { return bool(_player); }
    virtual void ShowOffer() = 0;
    virtual void DisableOffer() { _isNeedToShow = false; }
    virtual void OnRvClosed(bool isSuccessed);
    virtual void AddResourcesToPlayer() = 0;

    void WatchZone();
    void IgnoreZone();

    bool _isNeedToShow = false;
    bool _isPlayerInZone = false;
    engine::Ref<PlayerUnit> _player;
    engine::Ref<PlayerTrigger> _nearZoneTrigger;
    engine::Ref<IdleConverter> _currentConverter;
};

/// Puts a batch of the converter's product straight into the hold; once a visit, if there is room on arrival.
class IdleConverterRVOffer : public BaseIdleConverterRVOffer {
public:
    // Designer data
    engine::Ref<ForceConvertButtonTarget> _buttonTarget;

private:
    void Created() override;
    bool CanShowOffer() const override;
    void ShowOffer() override;
    void DisableOffer() override;
    void AddResourcesToPlayer() override;
};

}  // namespace game
