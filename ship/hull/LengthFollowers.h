#pragma once

#include "engine/base/Asset.h"
#include "engine/scene/Component.h"
#include "ship/upgrades/Upgrade.h"

namespace engine {
class BoxCollider;
}

namespace game {

class PlayerUnit;
class UpgradeSystem;

/// Something that is sized to the ship's length: once the saved levels are in, and after every length upgrade.
class LengthFollower : public engine::Component {
protected:
    void Follow(UpgradeSystem& upgrades);
    virtual void Resize() = 0;

private:
    engine::Routine AwaitLevels(engine::Ref<UpgradeSystem> upgrades);
};

/// Grows the ship's collider evenly, from its first length to `maxSize` at the top level.
class PlayerColliderResizer : public LengthFollower {
public:
    // Designer data
    engine::Ref<UpgradeSystem> upgradeSystem;
    /// With at least two entries.
    engine::Asset<LengthUpgradeSettings> lengthSettings;
    engine::Ref<engine::BoxCollider> boxCollider;
    float maxSize = 205;

private:
    void Started() override;
    void Resize() override;

    float minSize = 0;
    float sizePerLevel = 0;
};

/// Moves the direction arrow further out on a longer ship.
class ArrowRadiusResizer : public LengthFollower {
public:
    // Designer data
    float _staticRadius = 0;
    /// For each middle segment.
    float _multLevelLength = 0;

private:
    void Started() override;
    void Resize() override;

    engine::Ref<PlayerUnit> _player;
};

}  // namespace game
