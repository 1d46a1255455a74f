#pragma once

#include <string>

#include "core/unlock/UnlockableBuildableObject.h"

namespace game {

class CurrencyHolder;
class PlayerTrigger;
class UniqueObjectID;

/// Fills its holder with coins up to a cap, also while the game is closed, and pauses while the ship collects them.
/// A farm that was never saved starts full.
class IdleMoneyFarm : public UnlockableBuildableObject {
public:
    // Designer data
    engine::Ref<UniqueObjectID> _id;
    engine::Ref<CurrencyHolder> _moneyHolder;
    engine::Ref<PlayerTrigger> _playerTrigger;

    /// The first call also restores the balance.
    void SetParameters(int moneyMaxCount, float moneyFillTime);
    void SetTriggerState(bool isActive);

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void FocusChanged(bool hasFocus) override;
    void OnBuildingNotCompeltedAtLoad() override;
    void OnUnlockedAndBuilded() override;
    void OnUnlockedAndBuildedBySave() override { OnUnlockedAndBuilded(); }

    void StartFarming();
    engine::Routine Farm();
    bool IsFull() const;
    void LoadOfflineIdleFarm();
    /// The balance and the time stamp are kept whenever the balance changes by anything but farming, whose coins the
    /// stamp accounts for: a crash or a stop at any moment gives back as much as farming would have made.
    void SaveValue();
    void SaveDate();
    std::string DateKey() const;
    std::string ValueKey() const;

    float _moneyFillTime = 0;
    int _moneyMaxCount = 0;
    bool _canAddMoney = true;
    bool _isLoadParams = false;
    bool _isAccruing = false;
    engine::RoutineHandle _farmRoutine;
};

}  // namespace game
