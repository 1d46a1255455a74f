#include "world/production/IdleMoneyFarm.h"

#include "core/currency/CurrencyHolder.h"
#include "core/save/UniqueObjectID.h"
#include "core/save/Utils.h"
#include "core/zones/PlayerTrigger.h"
#include "engine/system/Preferences.h"
#include "presentation/tweens/ScaleTweens.h"

namespace game {

using namespace engine;

void IdleMoneyFarm::SetParameters(int moneyMaxCount, float moneyFillTime) {
    _moneyMaxCount = moneyMaxCount;
    _moneyFillTime = moneyFillTime;
    if (!std::exchange(_isLoadParams, true)) LoadOfflineIdleFarm();
}

void IdleMoneyFarm::SetTriggerState(bool isActive) {
    _playerTrigger->Object().SetActive(isActive);
}

void IdleMoneyFarm::Created() {
    UnlockableBuildableObject::Created();
    _playerTrigger->OnTriggerEnterEvent.Add(this, [this] { _canAddMoney = false; });
    _playerTrigger->OnTriggerExitEvent.Add(this, [this] { _canAddMoney = true; });
    _moneyHolder->OnMoneyCountChanged.Add(this, &IdleMoneyFarm::OnBalanceChanged);
}

void IdleMoneyFarm::Enabled() {
    if (!IsBuilded() || !_isLoadParams) return;
    LoadOfflineIdleFarm();
    StartFarming();
}

void IdleMoneyFarm::Disabled() {
    // Only one that was farming has earned anything meanwhile.
    if (_farmRoutine) KeepRecordCurrent();
    _farmRoutine.Cancel();
}

void IdleMoneyFarm::FocusChanged(bool hasFocus) {
    if (!_farmRoutine) return;
    if (!hasFocus) {
        _focusLostAt = _clock.Now();
        KeepRecordCurrent();
        return;
    }
    // Time away is worked out to the instant, so that coming and going often brings nothing extra. It is credited
    // as a restart would credit it, whoever is alongside.
    if (const auto lostAt = std::exchange(_focusLostAt, std::nullopt)) {
        Accrue((_clock.Now() - *lostAt).count(), false);
        _recordedSecond = _clock.Second();
    }
}

void IdleMoneyFarm::OnBuildingNotCompeltedAtLoad() {
    UnlockableBuildableObject::OnBuildingNotCompeltedAtLoad();
    SetTriggerState(false);
}

void IdleMoneyFarm::OnUnlockedAndBuilded() {
    SetTriggerState(true);
    if (const auto frame = _playerTrigger->ChangeScaleTween()) frame->Execute(true);
    StartFarming();
}

void IdleMoneyFarm::StartFarming() {
    if (_farmRoutine || !Object().IsActive()) return;
    // What it farms from now on is counted from the record, there or away.
    KeepRecordCurrent();
    _farmRoutine = Run(Farm());
}

Routine IdleMoneyFarm::Farm() {
    while (true) {
        co_await NextFrame();
        // Every pause begins a new coin.
        if (IsFull() || (!_canAddMoney && _coinProgress == 0)) {
            _coinProgress = 0;
        } else {
            Accrue(Time::Delta(), !_canAddMoney);
        }
        KeepRecordCurrent();
    }
}

void IdleMoneyFarm::Accrue(double seconds, bool isLastCoin) {
    _coinProgress += seconds * CoinsPerSecond();
    if (_coinProgress < 1) return;
    const int room = _moneyMaxCount - _moneyHolder->CurrencyCount();
    const int coins = isLastCoin ? 1 : int(std::min(_coinProgress, double(room)));
    _coinProgress = isLastCoin || coins >= room ? 0 : _coinProgress - coins;
    AddFarmed(std::min(coins, room));
}

void IdleMoneyFarm::AddFarmed(int coins) {
    if (coins <= 0) return;
    _isFarming = true;
    _moneyHolder->AddMoney(coins);
    _isFarming = false;
}

double IdleMoneyFarm::CoinsPerSecond() const {
    return _moneyFillTime > 0 ? double(_moneyMaxCount) / _moneyFillTime : 0;
}

bool IdleMoneyFarm::IsFull() const {
    return _moneyHolder->CurrencyCount() >= _moneyMaxCount;
}

void IdleMoneyFarm::LoadOfflineIdleFarm() {
    const int stored = std::clamp(Preferences::GetInt(ValueKey(), _moneyMaxCount), 0, _moneyMaxCount);
    const auto heldAt = [&](WallTime recorded, WallTime time) {
        return stored +
               Utils::GetOfflineIdleFarmValue(recorded, time, float(CoinsPerSecond()), 0, _moneyMaxCount - stored);
    };
    const WallTime recorded = Utils::LoadDateTime(DateKey(), Time::UtcNow());
    // A clock that reads earlier than the record credits nothing, and the record keeps its time.
    _clock.Start(recorded);
    const WallTime now = _clock.Now();
    const std::chrono::sys_seconds second = _clock.Second();
    _isFarming = true;
    _moneyHolder->ForceSetMoney(heldAt(recorded, now));
    _isFarming = false;
    _coinProgress = 0;
    // The record is carried to the start of this second by the same rule, so that it goes on standing for what the
    // farm holds. A farm never saved has no record until it farms.
    if (Preferences::HasKey(DateKey())) WriteRecord(heldAt(recorded, second), second);
}

void IdleMoneyFarm::OnBalanceChanged() {
    if (!_isFarming) SaveDate();
}

void IdleMoneyFarm::KeepRecordCurrent() {
    if (_clock.Second() != _recordedSecond) SaveDate();
}

void IdleMoneyFarm::SaveDate() {
    if (_isLoadParams) WriteRecord(_moneyHolder->CurrencyCount(), _clock.Second());
}

void IdleMoneyFarm::WriteRecord(int balance, std::chrono::sys_seconds second) {
    _recordedSecond = second;
    Preferences::SetInt(ValueKey(), balance);
    Utils::SaveDateTime(DateKey(), second);
}

std::string IdleMoneyFarm::DateKey() const {
    return std::string(DATE_KEY) + _id->Value();
}

std::string IdleMoneyFarm::ValueKey() const {
    return std::string(VALUE_KEY) + _id->Value();
}

}  // namespace game
