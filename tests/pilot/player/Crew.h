#pragma once

#include "tests/pilot/driver/Driver.h"
#include "tests/pilot/player/Survey.h"

namespace pilot {

/// The moves that errands are made of. Each closes the adverts and windows that come up meanwhile, and is cut short
/// when the time to play is over or the ship sinks.
class Crew {
public:
    using Condition = std::function<bool()>;

    Crew(Driver& driver, double stopAt) : _driver(driver), _stopAt(stopAt) {}

    Driver& Hands() const { return _driver; }
    bool IsTimeUp() const;

    /// False when it was cut short, or `isCalledOff` came true.
    bool SailTo(const engine::Shape& area, const Condition& isCalledOff);
    /// Stops in the zone until `isDone`, or until nothing has changed hands for a while.
    /// Throws a Failure if that is so from the start.
    void Call(const Stop& stop, const Condition& isDone);
    /// False when the condition has not come true within that many seconds of play.
    bool Await(const Condition& condition, double limit);
    void Linger(double seconds);
    /// Waits for the element to come into reach, and touches it.
    void Press(const engine::SceneObject& element);

private:
    bool MustStop() const;

    Driver& _driver;
    double _stopAt;
};

}  // namespace pilot
