#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/Utils.h"
#include "core/unlock/UnlockableBuildableObject.h"
#include "engine/system/Time.h"

namespace game {

class CurrencyHolder;
class PlayerTrigger;
class UniqueObjectID;

/// Fills its holder with coins up to a cap, by game time while the game runs and by the wall clock while it is away,
/// and pauses while the ship collects them. A farm that was never saved starts full.
class IdleMoneyFarm : public UnlockableBuildableObject {
public:
    // Designer data
    engine::Ref<UniqueObjectID> _id;
    engine::Ref<CurrencyHolder> _moneyHolder;
    engine::Ref<PlayerTrigger> _playerTrigger;

    /// Of the preferences that hold the record, each followed by the id.
    static constexpr std::string_view DATE_KEY = "IdleMoneyFarm Date ", VALUE_KEY = "IdleMoneyFarm Value ";

    std::string DateKey() const;
    std::string ValueKey() const;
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
    /// Adds what so many seconds of farming bring, keeping the part of a coin that is left over for the next.
    /// The last coin is the one under way when the ship came alongside.
    void Accrue(double seconds, bool isLastCoin);
    void AddFarmed(int coins);
    double CoinsPerSecond() const;
    bool IsFull() const;
    void LoadOfflineIdleFarm();
    void OnBalanceChanged();

    /// The record is a balance and the whole second at which the farm held it, and stands for that balance plus the
    /// full rate ever since. So it is written at every new second, farming or not, and whenever anything but farming
    /// changes the balance; after time away, the record from before still stands for the second of the return.
    void KeepRecordCurrent();
    void SaveDate();
    void WriteRecord(int balance, std::chrono::sys_seconds second);

    float _moneyFillTime = 0;
    int _moneyMaxCount = 0;
    bool _canAddMoney = true;
    bool _isLoadParams = false;
    /// The farm itself is changing its balance, which the record accounts for.
    bool _isFarming = false;
    /// The share of the next coin farmed so far.
    double _coinProgress = 0;
    /// The time of the record, which never goes back.
    RecordClock _clock;
    std::optional<engine::WallTime> _focusLostAt;
    std::chrono::sys_seconds _recordedSecond{};
    engine::RoutineHandle _farmRoutine;
};

}  // namespace game
