#pragma once

#include "core/cargo/ContainerTypes.h"
#include "engine/scene/Component.h"

namespace game {

class ContainerPointerTarget;
class ContainersManager;
class ContainersZone;
class PlayerTrigger;
class PlayerUnit;
struct ProfitSaveData;

/// Where one kind of container changes hands, one by one and faster and faster, while the ship waits.
class PortZone : public engine::Component {
public:
    // Designer data
    engine::Ref<ContainerPointerTarget> _pointerTarget;
    engine::Ref<game::PlayerTrigger> _trigger;
    engine::Ref<ContainersManager> _containersManager;
    engine::Ref<ContainersZone> _containerZone;
    float _delay = 0;
    float _decraseDelayCoef = 0;
    float _minimalDelay = 0;
    float _delayBeforeStart = 0;
    ContainerTypes _containerType = ContainerTypes::None;
    int _cost = 0;

    engine::Event<> OnCostChanged;
    /// The ship has entered.
    engine::Event<> OnTriggered;

    ContainerPointerTarget& Pointer() const { return *_pointerTarget; }
    game::PlayerTrigger& PlayerTrigger() const { return *_trigger; }
    /// The zone's storage.
    ContainersManager& ContainerManager() const { return *_containersManager; }
    ContainerTypes ContainerType() const { return _containerType; }
    /// Coins for one container.
    int Cost() const { return _cost; }

    /// Opens or closes the zone. A storage that has been shown stays in view.
    virtual void SetState(bool isActive);
    virtual void SetParameters(int cost, engine::Int3 containerCounts);

protected:
    void Created() override;
    virtual void OnPlayerEnter(PlayerUnit& unit);
    virtual void OnPlayerLeave(PlayerUnit&) {}

    bool TradesSpecialCargo() const { return _containerType == ContainerTypes::Special; }
    /// The hold of the ship that takes this zone's containers.
    ContainersManager& HoldOf(const PlayerUnit& ship) const;
    /// Seconds to wait once a run has moved that many containers.
    float WaitAfter(int count) const;
    /// A busy ship is not interrupted by the idle advert.
    void SetBusy(PlayerUnit& ship, bool isBusy) const;
    /// Frees the ship: at once after a run that moved nothing, or else shortly, with an advert.
    void Release(PlayerUnit& ship, int tradedCount);
    /// For the log.
    const std::string& PlaceName() const { return Object().Parent()->Name(); }

    /// The purchase prices of this zone's type, shared with every other zone of that type.
    ProfitSaveData* _profitData = nullptr;

private:
    void ShowAd(PlayerUnit& ship) const;
};

}  // namespace game
