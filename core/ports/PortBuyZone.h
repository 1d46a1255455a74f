#pragma once

#include "core/currency/CurrencyType.h"
#include "core/ports/PortZone.h"
#include "engine/base/RunLocal.h"

namespace game {

class ContainerSpawner;

/// The ship takes containers out of the storage, and pays for each as it leaves.
class PortBuyZone : public PortZone {
public:
    // Designer data
    /// Empty where something else fills the storage.
    engine::Ref<ContainerSpawner> _spawner;

    engine::Event<> OnContainerBought;
    engine::Event<> OnHasNoContainers;
    static inline engine::RunLocal<engine::Event<CurrencyType>> OnNotEnoughCurrency;

    engine::Ref<ContainerSpawner> Spawner() const { return _spawner; }
    void ChangeRespawnTime(float respawnTime);

private:
    void Created() override;
    void OnPlayerEnter(PlayerUnit& unit) override;
    void OnPlayerLeave(PlayerUnit& unit) override;

    engine::Routine Buy();
    /// Each raises the event that tells why not.
    bool CheckBalance();
    bool CheckStockAndRoom();
    void BuyOne();
    void ChargeBuyer();

    engine::RoutineHandle _buyRoutine;
    engine::Ref<PlayerUnit> _currentBuyer;
    int _boughtCount = 0;
};

}  // namespace game
