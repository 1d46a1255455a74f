#pragma once

#include "core/ports/PortZone.h"

namespace game {

/// The ship unloads containers into the storage, and is paid for each as it leaves.
class PortSellZone : public PortZone {
public:
    // Designer data
    /// The storage's last slot swallows what lands there, so the storage is never full.
    bool _lastIsInfinite = true;

    /// The port has taken a container from the ship.
    engine::Event<> OnContainerBought;
    engine::Event<> OnSellerSoldEverything;

private:
    void Started() override;
    void OnPlayerEnter(PlayerUnit& unit) override;
    void OnPlayerLeave(PlayerUnit& unit) override;

    engine::Routine MarkSink();
    engine::Routine Sell();
    /// Ends the run if there is nothing more to do in it.
    bool TryFinish();
    bool TryFinishSpecial();
    bool SellOne();
    void CloseAccounts();

    engine::RoutineHandle _sellRoutine;
    engine::Ref<PlayerUnit> _currentSeller;
    int _soldCount = 0;
};

}  // namespace game
