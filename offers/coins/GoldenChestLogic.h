#pragma once

#include <string>

#include "core/unlock/UnlockableObject.h"

namespace engine {
class Animator;
}

namespace game {

class AddCurrencyZone;
class CurrencyHolder;
class EnableObjectByScaleTween;
class PlayerTrigger;
class PlayerUnit;
class UniqueObjectID;
class WorldUIPointerTarget;

/// A chest that gives its coins for a video, once in a game. The clouds next in line then cost about that much more.
class GoldenChestLogic : public UnlockableObject {
public:
    // Designer data
    engine::Ref<UniqueObjectID> _uniqueId;
    /// With the bool "Shake" and the triggers "Open" and "Close".
    engine::Ref<engine::Animator> _animator;
    engine::Ref<EnableObjectByScaleTween> _disableTween;
    /// Inactive while the cloud is closed.
    engine::Ref<engine::SceneObject> _chestBase;
    engine::Ref<WorldUIPointerTarget> _buttonTarget;
    engine::Ref<PlayerTrigger> _playerTrigger;
    engine::Ref<AddCurrencyZone> _addCurrencyZone;
    engine::Ref<CurrencyHolder> _currencyHolder;
    int _affectedCloudCount = 3;
    /// Each cloud's share is rounded down to a multiple of this.
    int _roundTo = 100;
    int _coinsCount = 0;

    engine::Event<> OnCoinsCountChanged;

    const std::string& ID() const;
    int CoinsCount() const { return _coinsCount; }
    bool IsLocked() const { return !_chestBase->IsActiveSelf(); }
    bool IsOpened() const { return _isOpened; }
    WorldUIPointerTarget& ButtonTarget() const { return *_buttonTarget; }

    void Open(PlayerUnit& pl);
    void Close(PlayerUnit& pl);
    /// Asks for the video.
    void GetCoins();
    void SetCoinsCount(int newCount);
    void SaveData();

private:
    void Created() override;
    void Started() override;
    void LandFlights() override;
    void OnCloudUnlocked(CloudPack& pack) override;

    void LoadData();
    engine::Routine AskForButton();
    void TurnLid(bool isOpened);
    void OnRvClosed(bool isSuccessed);
    void RaiseCloudCosts() const;
    engine::Routine HideOnceEmpty();

    bool _isUsed = false;
    bool _isOpened = false;
    engine::Ref<PlayerUnit> _curUnit;
    bool _needToGetCoins = false;
    bool _inProgress = false;
};

}  // namespace game
