#include "tests/pilot/driver/Helmsman.h"

#include "engine/ui/Joystick.h"
#include "ship/movement/PlayerMoveController.h"
#include "tests/pilot/driver/Sight.h"

namespace pilot {

using namespace engine;

namespace {

constexpr int FRAMES_A_GLANCE = 4;
/// How close to a point counts as there.
constexpr float NEAR_ENOUGH = 12;
/// The share of a zone's size, about its middle, that the ship is to stop in.
constexpr float ZONE_CORE = 0.5f;
/// The ship slows down over the last stretch that it would cover in this time.
constexpr float APPROACH_SECONDS = 0.5f;
constexpr float TIGHT_TURN_SECONDS = 1;
/// The cosine of the angle between bow and course.
constexpr float ON_COURSE = 0.8f;
constexpr float SLOWEST_STICK = 0.2f;
constexpr double PATIENCE_SECONDS = 3;
constexpr int MOST_ATTEMPTS_TO_WORK_FREE = 8;
/// Further than the ship can sail between two glances: it has been carried by a portal, or revived.
constexpr float LEAP = 200;

game::BaseMoveController& Helm() {
    return Ship().MoveController();
}

/// Slows down near the stop, and there also while the bow has yet to come round, which keeps the turn tight.
float ApproachThrottle(Vec2 offset) {
    const float secondsAway = glm::length(offset) / Helm().MaxSpeed();
    const float alignment = glm::dot(Normalized(offset), Flat(Ship().Object().Forward()));
    if (secondsAway < TIGHT_TURN_SECONDS && alignment < ON_COURSE) return SLOWEST_STICK;
    return std::clamp(secondsAway / APPROACH_SECONDS, SLOWEST_STICK, 1.f);
}

}  // namespace

Vec2 RestingPlace() {
    return PlaceOf(Ship()) + Flat(Ship().Object().Forward()) * (Helm().CurrentSpeed() / Helm()._brakingAcceleration);
}

Helmsman::Helmsman(Driver& driver, Vec2 point)
    : Helmsman(driver, Shape::Sphere(AtHeight(point), NEAR_ENOUGH / ZONE_CORE)) {}

Helmsman::Helmsman(Driver& driver, const Shape& zone)
    : _driver(driver), _goal(zone), _closest(std::numeric_limits<float>::max()), _lastGain(Time::Now()) {}

bool Helmsman::SailUnless(const std::function<bool()>& isCalledOff) {
    const Vec2 goal = Flat(_goal.center);
    for (Vec2 lastPlace = PlaceOf(Ship()); !IsOnTarget();) {
        if (isCalledOff()) return false;
        if (Time::Scale() == 0 || !Ship().PlayerMoveController()->Joystick()->IsPressed()) _driver.ClearScreen();

        const Vec2 place = PlaceOf(Ship());
        if (glm::distance(place, std::exchange(lastPlace, place)) > LEAP) _closest = std::numeric_limits<float>::max();
        const auto mark = _driver.SeaChart().NextMark(place, goal);
        if (!mark)
            throw Failure("there is no way from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", place.x, place.y, goal.x,
                          goal.y);

        if (IsGainingOn(*_driver.SeaChart().Distance(place, goal))) {
            SteerFor(*mark);
        } else if (HullTouchesZone()) {
            // A quay keeps a long ship from the middle of its zone.
            break;
        } else {
            WorkFree();
        }
    }
    _driver.Release();
    return true;
}

bool Helmsman::IsOnTarget() const {
    Shape core = _goal;
    core.extents *= ZONE_CORE;
    core.radius *= ZONE_CORE;
    const Vec3 rest = AtHeight(RestingPlace(), core.center.y);
    return glm::distance(core.ClosestPoint(rest), rest) < 1;
}

bool Helmsman::HullTouchesZone() const {
    return AreaOf(Ship()).Overlaps(_goal);
}

void Helmsman::SteerFor(const Chart::Mark& mark) {
    const Vec2 offset = mark.position - PlaceOf(Ship());
    const bool isAtPortal = mark.isStop && mark.position != Flat(_goal.center) && glm::length(offset) < 2 * NEAR_ENOUGH;
    if (isAtPortal) {
        _driver.Release();
    } else {
        _driver.Stick(Normalized(offset) * (mark.isStop ? ApproachThrottle(offset) : 1));
    }
    _driver.Frames(FRAMES_A_GLANCE - 1);
}

bool Helmsman::IsGainingOn(float remaining) {
    if (remaining < _closest) {
        _closest = remaining;
        _lastGain = Time::Now();
    }
    return Time::Now() - _lastGain < PATIENCE_SECONDS;
}

/// Makes for open water, each time further and on another slant.
void Helmsman::WorkFree() {
    const Vec2 place = PlaceOf(Ship());
    if (++_attemptsToWorkFree > MOST_ATTEMPTS_TO_WORK_FREE)
        throw Failure("the ship is stuck at ({:.0f}, {:.0f})", place.x, place.y);
    const Vec3 astern = -Ship().Object().Forward();
    const Vec3 away = Normalized(AtHeight(_driver.SeaChart().Seaward(place)) + astern / 2.f);
    const float slant = _attemptsToWorkFree % 2 == 0 ? 30 : -30;
    _driver.Stick(Flat(AngleAxis(slant, UP) * away));
    _driver.Wait(0.8 + 0.3 * _attemptsToWorkFree);
    _closest = std::numeric_limits<float>::max();
}

}  // namespace pilot
