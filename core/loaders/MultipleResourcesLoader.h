#pragma once

#include "core/loaders/LoadableResourceData.h"
#include "engine/scene/Component.h"

namespace game {

class ContainersManager;
class CurrencyObjectsHolder;
class PlayerTrigger;
class PlayerUnit;

/// Collects a whole price while the ship waits in its zone: one item of each unpaid line in turn, faster and faster.
class MultipleResourcesLoader : public engine::Component {
public:
    // Designer data
    engine::Ref<PlayerTrigger> _playerTrigger;
    float _delayBeforeStart = 0;
    float _getResourceDelay = 0;
    float _decreaseDelayCoef = 0;
    float _minDelay = 0;
    Price _resourcesFilter;
    /// Needed even for a price of money only.
    engine::Ref<ContainersManager> TargetContainersManager;
    engine::Ref<CurrencyObjectsHolder> TargetCurrencyHolder;

    /// While set, the ship's arrival starts nothing.
    bool IsLocked = false;

    /// An item has left the ship and been counted.
    ResourceEvent OnResourceGetted;
    engine::Event<> OnResourcesLoaded;

    const Price& ResourcesFilter() const { return _resourcesFilter; }
    /// Ends a running visit: the ship has to stop here anew to pay the new lines.
    void SetFilter(Price resources);

    void StartLoadingResources(PlayerUnit& unit);
    void StopLoadingResources(PlayerUnit& unit);

private:
    void Created() override;
    engine::Routine Visit();
    engine::Routine Pass();
    bool MustWaitForSlot(const LoadableResourceData& line) const;
    /// Each starts one flight and returns the units that it carries, or 0 when the ship cannot pay.
    int SendItem(const LoadableResourceData& line);
    int SendContainer(ContainerTypes type);
    int SendMoney(const LoadableResourceData& line);

    engine::RoutineHandle _loadingRoutine;
    engine::Ref<PlayerUnit> _curUnit;
    float _currentDelay = 0;
    bool _canLoading = true;
    bool _giveSomething = false;
};

}  // namespace game
