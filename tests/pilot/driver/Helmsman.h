#pragma once

#include <functional>

#include "tests/pilot/driver/Driver.h"

namespace pilot {

/// Where the ship would glide to if the stick were let go now.
engine::Vec2 RestingPlace();

/// Steers the ship through one passage, from where it is to one point or zone.
class Helmsman {
public:
    Helmsman(Driver& driver, engine::Vec2 point);
    /// Anywhere well inside the zone will do.
    Helmsman(Driver& driver, const engine::Shape& zone);

    /// Lets go of the stick so that the ship glides to its goal; false if `isCalledOff` came true first.
    /// Throws a Failure when there is no way, or when the ship cannot be freed.
    bool SailUnless(const std::function<bool()>& isCalledOff);

private:
    bool IsOnTarget() const;
    bool HullTouchesZone() const;
    void SteerFor(const Chart::Mark& mark);
    /// False when the ship has come no closer for a while.
    bool IsGainingOn(float remaining);
    void WorkFree();

    Driver& _driver;
    engine::Shape _goal;
    float _closest = 0;
    double _lastGain = 0;
    int _attemptsToWorkFree = 0;
};

}  // namespace pilot
