#include "ship/battle/MoveProjectile.h"

#include "engine/system/Time.h"

namespace game {

using namespace engine;

Vec3 MoveProjectile::FixUpdatePosition(Vec3 current) {
    const float distance = glm::distance(Flat(current), Flat(_targetPosition));
    if (!_launch) _launch = Launch{current.y, distance};
    // With no way to go there is no arc either: the shell drops into the water.
    if (_launch->distance == 0) return AtHeight(Flat(_targetPosition));

    const float traveled = 1 - distance / _launch->distance;
    _currentSpeed = (_deltaSpeedPath.Evaluate(traveled) + 1) * _movingSpeed;
    const Vec3 next = MoveTowards(AtHeight(Flat(current)), _targetPosition, _currentSpeed * Time::PHYSICS_STEP);
    return AtHeight(Flat(next), _movingPath.Evaluate(traveled) * _maxHeight + _launch->height * (1 - traveled));
}

}  // namespace game
