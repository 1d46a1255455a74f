#pragma once

#include <string>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/base/Math.h"

namespace game {

/// One scene of the world, and the stretch of sea it covers.
struct WorldPart {
    /// Coins for opening all of it.
    int _unlockReward = 0;
    std::string _worldPartName;
    std::vector<int> _neighbourScenes;
    /// Also the part's id in the save.
    int _sceneBuildIndex = 0;
    engine::Vec3 _worldUpperRightCorner{0};
    engine::Vec3 _worldDownLeftCorner{0};
    /// Its y is the world's Z.
    engine::Rect _worldPartRect;

    int UnlockReward() const { return _unlockReward; }
    const std::string& WorldPartName() const { return _worldPartName; }
    const std::vector<int>& NeighbourBuildIndexes() const { return _neighbourScenes; }
    int BuildIndex() const { return _sceneBuildIndex; }
    engine::Vec3 UpperRightCorner() const { return _worldUpperRightCorner; }
    engine::Vec3 DownLeftCorner() const { return _worldDownLeftCorner; }

    bool IsWorldPartContainsPosition(engine::Vec2 position) const { return _worldPartRect.Contains(position); }
    bool IsWorldPartContainsPosition(engine::Vec3 position) const {
        return IsWorldPartContainsPosition(engine::Flat(position));
    }
};

/// Every part of the world.
struct WorldConstructor {
    using Parts = std::vector<engine::Asset<WorldPart>>;

    engine::Int2 _worldSize{0};
    Parts _worldParts;

    const Parts& WorldPartsList() const { return _worldParts; }
    /// In the order of the list. Parts may overlap.
    Parts GetWorldPartsByPosition(engine::Vec2 position) const;
    Parts GetWorldPartsByPosition(engine::Vec3 position) const {
        return GetWorldPartsByPosition(engine::Flat(position));
    }
};

}  // namespace game
