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
    _moneyHolder->OnMoneyCountChanged.Add(this, &IdleMoneyFarm::SaveValue);
}

void IdleMoneyFarm::Enabled() {
    if (!IsBuilded() || !_isLoadParams) return;
    LoadOfflineIdleFarm();
    StartFarming();
}

void IdleMoneyFarm::Disabled() {
    // Only one that was farming has earned anything meanwhile.
    if (_farmRoutine) SaveDate();
    _farmRoutine.Cancel();
}

void IdleMoneyFarm::FocusChanged(bool hasFocus) {
    if (hasFocus && _isLoadParams) LoadOfflineIdleFarm();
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
    // What it farms from now on is counted from the stamp, there or away.
    SaveDate();
    _farmRoutine = Run(Farm());
}

Routine IdleMoneyFarm::Farm() {
    while (true) {
        if (IsFull() || !_canAddMoney) {
            co_await Until([this] { return !IsFull() && _canAddMoney; });
            // It farmed nothing while it waited.
            SaveDate();
        }
        co_await Seconds(_moneyFillTime / float(_moneyMaxCount));
        // Time away may have filled it meanwhile.
        if (IsFull()) continue;
        _isAccruing = true;
        _moneyHolder->AddMoney(1);
        _isAccruing = false;
    }
}

bool IdleMoneyFarm::IsFull() const {
    return _moneyHolder->CurrencyCount() >= _moneyMaxCount;
}

void IdleMoneyFarm::LoadOfflineIdleFarm() {
    const int stored = std::clamp(Preferences::GetInt(ValueKey(), _moneyMaxCount), 0, _moneyMaxCount);
    const WallTime now = Time::UtcNow();
    const int gain = Utils::GetOfflineIdleFarmValue(Utils::LoadDateTime(DateKey(), now), now,
                                                    float(_moneyMaxCount) / _moneyFillTime, 0, _moneyMaxCount - stored);
    _moneyHolder->ForceSetMoney(stored + gain);
}

void IdleMoneyFarm::SaveValue() {
    // What it farms follows from the stamp, so only another change writes the balance anew.
    if (_isLoadParams && !_isAccruing) SaveDate();
}

void IdleMoneyFarm::SaveDate() {
    if (!_isLoadParams) return;
    Preferences::SetInt(ValueKey(), _moneyHolder->CurrencyCount());
    Utils::SaveDateTime(DateKey(), Time::UtcNow());
}

std::string IdleMoneyFarm::DateKey() const {
    return "IdleMoneyFarm Date " + _id->Value();
}

std::string IdleMoneyFarm::ValueKey() const {
    return "IdleMoneyFarm Value " + _id->Value();
}

}  // namespace game
