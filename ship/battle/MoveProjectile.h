#pragma once

#include <optional>
#include <string>

#include "engine/animation/Curve.h"
#include "engine/base/Math.h"

namespace game {

/// The flight of one shell, from wherever it takes its first step to a fixed point. A gun copies one for each shot.
class MoveProjectile {
public:
    // Designer data
    int _damage = 0;
    /// The share of `_maxHeight`, over the travelled share of the way. It ends at 0.
    engine::Curve _movingPath;
    /// The share by which the speed differs from `_movingSpeed`, over the travelled share of the way.
    engine::Curve _deltaSpeedPath;
    float _movingSpeed = 0;
    float _maxHeight = 0;
    bool _showMeAffectedArea = true;

    int Damage() const { return _damage; }
    bool ShowMeAffectedArea() const { return _showMeAffectedArea; }
    const std::string& EnemyTag() const { return _enemyTag; }
    engine::Vec3 TargetPosition() const { return _targetPosition; }
    float CurrentSpeed() const { return _currentSpeed; }

    void SetDamage(int damage) { _damage = damage; }
    void SetCurrentSpeed(float speed) { _currentSpeed = speed; }
    void SetEnemyTag(std::string tag) { _enemyTag = std::move(tag); }
    void SetTargetPosition(engine::Vec3 target) { _targetPosition = target; }
    MoveProjectile Clone() const { return *this; }

    /// Where the shell is one physics step later.
    engine::Vec3 FixUpdatePosition(engine::Vec3 current);

private:
    struct Launch {
        float height;
        float distance;
    };

    std::string _enemyTag;
    engine::Vec3 _targetPosition{0};
    std::optional<Launch> _launch;
    float _currentSpeed = 0;
};

}  // namespace game
