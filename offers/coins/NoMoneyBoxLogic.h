#pragma once

#include "engine/scene/Component.h"

namespace game {

class AddCurrencyZone;
class CurrencyHolder;
class EnableObjectByScaleTween;
class LegacyAnimationController;
class MovePositionTween;
class PlayerTrigger;
class PlayerUnit;
class WorldUIPointerTarget;

/// A box that drops into the sea, offers its coins for a video, and sinks if it is left alone.
class NoMoneyBoxLogic : public engine::Component {
public:
    static constexpr int WATER_DISABLE_DELAY = 12;

    // Designer data
    /// Plays by itself.
    engine::Ref<MovePositionTween> downTween;
    engine::Ref<EnableObjectByScaleTween> disableTween;
    engine::Ref<MovePositionTween> waterDisableTween;
    engine::Ref<PlayerTrigger> playerTrigger;
    engine::Ref<WorldUIPointerTarget> buttonTarget;
    engine::Ref<AddCurrencyZone> addCurrencyZone;
    engine::Ref<CurrencyHolder> currencyHolder;
    /// Its first clip closes the lid, and its second opens it.
    engine::Ref<LegacyAnimationController> anim;

    WorldUIPointerTarget& ButtonTarget() const { return *buttonTarget; }
    int CoinsCount() const { return coinsCount; }
    /// Paying out, or sunk.
    bool InProgress() const { return inProgress; }
    bool IsOpened() const { return isOpened; }

    /// Fills it, and gets it its button.
    void SetCoinsCount(float count);
    /// Asks for the video.
    void GetCoins();

private:
    void Started() override;
    void LandFlights() override;

    void OnOpen(engine::Ref<PlayerUnit> ship);
    void OnClose(PlayerUnit& ship);
    void OnDownTweenComplete() { OnOpen(player); }
    void OnRvClosed(bool isSuccessed);
    void SinkIfLeftAlone();
    engine::Routine HideOnceEmpty();

    engine::Ref<PlayerUnit> player;
    int coinsCount = 0;
    bool inProgress = false;
    bool needToGetCoins = false;
    bool isOpened = false;
    bool _isEarned = false;
};

}  // namespace game
