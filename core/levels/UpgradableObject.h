#pragma once

#include "core/loaders/LoadableResourceData.h"
#include "engine/scene/Component.h"

namespace game {

class MultipleResourcesLoader;
class UniqueObjectID;
struct UpgradableObjectData;

/// One level of an upgradable object.
struct UpgradeLevelBase {
    /// The price of reaching this level; never asked for the first.
    Price _upgradePrice;

    const Price& UpgradePrice() const { return _upgradePrice; }
};

/// The level counter of whatever grows by payment. It collects the next level's price and saves the level and what
/// has been paid. Derive through UpgradableWithLevels, which brings the level table.
class UpgradableObject : public engine::Component {
public:
    // Designer data
    engine::Ref<UniqueObjectID> _objectID;
    engine::Ref<MultipleResourcesLoader> _resourceLoader;

    engine::Event<> OnUpgradeSystemEnabled;
    engine::Event<> OnLevelUpgraded;
    /// An item of the price has been paid.
    engine::Event<> OnResourceCountChanged;

    const std::string& ID() const;
    MultipleResourcesLoader& ResourceLoader() const { return *_resourceLoader; }
    /// The number of levels.
    int MaxLevel() const { return _maxLevel; }
    int CurrentLevelIndex() const { return _currentLevel; }
    bool IsMaxLevelAchieved() const { return _currentLevel >= _maxLevel - 1; }
    const Price& NextLevelPrice() const { return _currentUpgradePrice; }
    /// A level has been initialised.
    bool IsInitialized() const { return _isInitialized; }

    virtual void EnableUpgradeSystem() {}
    /// Both are empty at the last level.
    virtual Price GetNextLvlPrice() const { return _currentUpgradePrice; }
    virtual Price GetUpgradePrice() const { return _currentUpgradePrice; }
    /// One level, free of charge.
    virtual void ForceUpgrade() { GoNextLevel(); }
    /// False at the last level.
    virtual bool GoNextLevel();

    /// Does nothing until the record has been loaded.
    void Save();
    void ShowAd();

protected:
    void Created() override;
    void Disabled() override { Save(); }

    /// Null when this object has no record yet.
    virtual UpgradableObjectData* LoadData();
    /// Puts the saved partial payment into the next level's price.
    void RestorePayment(const UpgradableObjectData& record);
    static void DropSavedCountsBeyond(UpgradableObjectData& record, std::size_t lines);
    /// Starts collecting `nextLvlPrice`, and shows the loader exactly when there is something to pay.
    virtual void InitializeLevel(const UpgradeLevelBase& upgradeLvl, Price nextLvlPrice);
    virtual void ApplyCurrentLevelParameters() {}
    virtual void ClearEventListeners();
    virtual void OnResCountChanged(LoadableResourceData& res);
    virtual void OnResTargetArrived(LoadableResourceData& res);
    /// Applies the level that has just been reached, and tells the listeners and the log.
    void EnterNewLevel();

    int _maxLevel = 0;
    int _currentLevel = 0;

private:
    Price _currentUpgradePrice;
    Price _resFilter;
    bool _isLoaded = false;
    bool _isInitialized = false;
};

/// An upgradable object with a table of levels, each of a type derived from UpgradeLevelBase.
template <class Level>
class UpgradableWithLevels : public UpgradableObject {
public:
    // Designer data
    std::vector<Level> _levelsData;

    const Level& CurrentLevelData() const { return _levelsData.at(_currentLevel); }

    Price GetNextLvlPrice() const override {
        return IsMaxLevelAchieved() ? Price() : _levelsData[_currentLevel + 1].UpgradePrice();
    }
    Price GetUpgradePrice() const override { return GetNextLvlPrice(); }

protected:
    void Created() override {
        _maxLevel = int(_levelsData.size());
        UpgradableObject::Created();
    }
    UpgradableObjectData* LoadData() override {
        UpgradableObjectData* record = UpgradableObject::LoadData();
        if (!record) return record;
        RestorePayment(*record);
        // More counts than any of its prices has lines are damage, which would be written again at every save.
        std::size_t lines = 0;
        for (const Level& level : _levelsData) lines = std::max(lines, level.UpgradePrice().size());
        DropSavedCountsBeyond(*record, lines);
        return record;
    }
    void InitializeCurrentLevel() { InitializeLevel(CurrentLevelData(), GetNextLvlPrice()); }
};

}  // namespace game
