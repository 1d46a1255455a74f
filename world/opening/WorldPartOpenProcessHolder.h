#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class CloudPack;
class CloudsSaver;
class WorldOpenProgressbarUI;
struct WorldPart;

/// What an opened cloud is worth towards its world part.
struct WorldOpenPointsSettings {
    int _emptyCloudPoints = 1;
    int _cloudWithPortPoints = 2;

    int EmptyCloudPoints() const { return _emptyCloudPoints; }
    int CloudWithPortPoints() const { return _cloudWithPortPoints; }
};

/// Tells which world part its scene is.
class WorldPartSetupper : public engine::Component {
public:
    // Designer data
    engine::Asset<WorldPart> _currentPartAsset;

    const WorldPart& PartAsset() const { return *_currentPartAsset; }
};

/// Counts the opened clouds of a world part, and has the progress bar show each step and pay the last.
class WorldPartOpenProcessHolder : public engine::Component {
public:
    // Designer data
    engine::Ref<CloudsSaver> _currentCloudSaver;
    engine::Ref<WorldPartSetupper> _worldPartSetupper;
    engine::Asset<WorldOpenPointsSettings> _worldOpenPointsSettings;

    engine::Event<WorldPartOpenProcessHolder&> OnPointsCountChanged;

    bool IsInitialized() const { return _isInitialized; }
    bool IsFullyUnlocked() const { return _isFullyUnlocked; }
    int TotalPointsCount() const { return _totalPointsCount; }
    int PointsCount() const { return _currentPointsCount; }
    int LastAddedPointsCount() const { return _lastAddedPointsCount; }
    const std::string& WorldPartName() const;
    int WorldPartUnlockreward() const;
    /// The scene number of the world part, which keys its record.
    int PartID() const;

    void OnCloudUnlocked(CloudPack& cloud);

private:
    void Created() override;
    void Started() override;
    void SaveIfOpened();
    engine::Routine TakeProgressbar();
    void SetUpCount();
    void AddPoints(int points);
    int PointsOf(const CloudPack& cloud) const;

    engine::Ref<WorldOpenProgressbarUI> _progressbarUI;
    int _totalPointsCount = 0;
    int _currentPointsCount = 0;
    int _lastAddedPointsCount = 0;
    bool _isInitialized = false;
    bool _isFullyUnlocked = false;
};

}  // namespace game
