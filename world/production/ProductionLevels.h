#pragma once

#include "core/levels/UpgradableObject.h"

namespace game {

class IdleConverter;
class IdleMoneyFarm;
class UnlockableBuildableObject;

/// The levels of a production building, which are on offer once it is both unlocked and built, in either order.
template <class Level>
class ProductionUpgradeSystem : public UpgradableWithLevels<Level> {
public:
    void EnableUpgradeSystem() override { this->InitializeCurrentLevel(); }
    bool GoNextLevel() override;

protected:
    virtual UnlockableBuildableObject& Building() const = 0;

private:
    void Started() override;
    engine::Routine AwaitBuilding();
    void EnableIfWorking();
};

struct IdleConverterUpgradeLevel : UpgradeLevelBase {
    /// The sizes of the two stocks' grids.
    engine::Int3 _inputMax{0};
    engine::Int3 _outMax{0};
    /// Inputs for one product.
    int _convertationRatio = 1;
    float _productionTime = 0;

    engine::Int3 InputMax() const { return _inputMax; }
    engine::Int3 OutputMax() const { return _outMax; }
    int CurrentCost() const { return _convertationRatio; }
    float ProductionTime() const { return _productionTime; }
};

class IdleConverterUpgradeSystem : public ProductionUpgradeSystem<IdleConverterUpgradeLevel> {
public:
    // Designer data
    engine::Ref<IdleConverter> _currentConverter;

    IdleConverter& TargetConverter() const { return *_currentConverter; }

private:
    UnlockableBuildableObject& Building() const override;
    void ApplyCurrentLevelParameters() override;
};

struct MoneyFarmUpgradeLevel : UpgradeLevelBase {
    /// Seconds from empty to full.
    float _moneyFillMaxCountTime = 0;
    int _moneyMaxCount = 0;

    float MoneyFillTime() const { return _moneyFillMaxCountTime; }
    int MoneyMaxCount() const { return _moneyMaxCount; }
};

class MoneyFarmUpgradeSystem : public ProductionUpgradeSystem<MoneyFarmUpgradeLevel> {
public:
    // Designer data
    engine::Ref<IdleMoneyFarm> _currentMoneyFarm;

    /// Listeners hear of it twice.
    void EnableUpgradeSystem() override;

private:
    UnlockableBuildableObject& Building() const override;
    void ApplyCurrentLevelParameters() override;
};

}  // namespace game
