#pragma once

#include "core/currency/CurrencyType.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace game {

class CurrencyObjectsHolder;
class PlayerTrigger;
class PlayerUnit;
class ResourceLoader;

/// A zone in which money flies between the ship and a holder in the world, piece by piece and ever faster.
class CurrencyZone : public engine::Component {
public:
    // Designer data
    CurrencyType _type = CurrencyType::Coin;
    /// Gives the timing, and ends the zone's work once it is unlocked.
    engine::Ref<ResourceLoader> _resourceLoader;
    /// The world's end of the flights.
    engine::Ref<CurrencyObjectsHolder> _coinsHolder;
    /// Without one, somebody else calls StartLoading.
    engine::Ref<PlayerTrigger> _playerTrigger;
    float _decraseDelayCoef = 0.05f;
    float _minimalDelay = 0.01f;
    bool _isNeedCurrencyScale = false;
    float _currencyScale = 1;

    CurrencyType Type() const { return _type; }
    void StartLoading(PlayerUnit& unit);
    /// Takes the ship, as the trigger's exit event does; it is the remembered one that is let go.
    void StopLoading(PlayerUnit&) { StopRun(); }

protected:
    void Created() override;
    void Disabled() override { StopRun(); }

    virtual engine::Routine Transfer(engine::Ref<PlayerUnit> ship) = 0;
    /// Flies an amount that has been debited already.
    void SendPiece(PlayerUnit& ship, int amount, CurrencyObjectsHolder& from, CurrencyObjectsHolder& to) const;
    engine::Awaitable WaitAfterPiece(int piecesBefore) const;

private:
    engine::Routine Load();
    void StopRun();
    void SetShipBusy(bool isBusy) const;

    engine::RoutineHandle _loadingRoutine;
    engine::Ref<PlayerUnit> _unit;
};

/// The pay-in zone: takes the ship's money until its loader's target has been sent.
class GetCurrencyZone : public CurrencyZone {
public:
    /// The player has run out of this currency while paying.
    static inline engine::RunLocal<engine::Event<CurrencyType>> OnCurrencyIsOver;

private:
    engine::Routine Transfer(engine::Ref<PlayerUnit> ship) override;
    int Remainder() const;

    /// What has been sent so far, in the air or landed; -1 until the first run.
    int _gettedCount = -1;
};

/// The pay-out zone: flies its holder's whole balance to the ship.
class AddCurrencyZone : public CurrencyZone {
public:
    CurrencyObjectsHolder& CurrencyObjectHolder() const { return *_coinsHolder; }
    void SetResourceLoader(engine::Ref<ResourceLoader> loader) { _resourceLoader = loader; }
    void SetCurrencyObjectHolder(engine::Ref<CurrencyObjectsHolder> holder) { _coinsHolder = holder; }
    void SetCurrencyType(CurrencyType type) { _type = type; }

    /// Hands the player whatever has not taken off yet, without a flight.
    void CreditRestAtOnce();
    /// What it has still to pay out.
    int Rest() const;

private:
    engine::Routine Transfer(engine::Ref<PlayerUnit> ship) override;
};

}  // namespace game
