/*
 * Sails the ship into a zone without touching the zones around it. The constructor notes the
 * zone's area and its neighbours once, and SailUnless() then makes up to two runs, each steered by
 * a Helmsman and, where needed, begun from a point that lies in line with the zone.
 */
#include "tests/pilot/driver/Berthing.h"

#include "core/zones/PlayerTrigger.h"
#include "tests/pilot/driver/Best.h"
#include "tests/pilot/driver/Helmsman.h"
#include "tests/pilot/driver/Sight.h"

namespace pilot {

using namespace engine;
using namespace game;

namespace {

constexpr float NEIGHBOURHOOD = 400;
/// Between the bow and the zone's edge at the start of the run in.
constexpr float RUN_UP = 40;
constexpr float LINE_UP_RADIUS = 50;
constexpr int MOST_RUNS = 2;
/// For the zone to notice that the stick has been let go.
constexpr double NOTICE_SECONDS = 0.3;

}  // namespace

Berthing::Berthing(Driver& driver, PlayerTrigger& zone) : _driver(driver), _zone(zone), _area(AreaOf(zone)) {
    for (const auto& other : AllPlaced<PlayerTrigger>()) {
        if (!other->_playerInputDependent || glm::distance(PlaceOf(*other), PlaceOf(zone)) > NEIGHBOURHOOD) continue;
        // What overlaps the zone itself cannot be kept clear of.
        if (IsPresent(*other) && !AreaOf(*other).Overlaps(_area)) _neighbours.push_back(AreaOf(*other));
    }
}

bool Berthing::SailUnless(const std::function<bool()>& isCalledOff) {
    // The zone may be destroyed on the way, so the reference is tested before IsPresent() looks at
    // it.
    const auto mustStop = [&] { return isCalledOff() || !_zone || !IsPresent(*_zone); };
    const Vec2 middle = Flat(_area.center);
    for (int run = 0; run < MOST_RUNS; ++run) {
        // The first run goes straight in unless the hull, laid on the zone's middle along the
        // present course, would touch a neighbour. The second run lines up in any case. If no
        // point is clear, the ship goes straight in after all.
        const bool mustLineUp = run > 0 || (!IsBerthed() && TouchesNeighbour(middle, middle - PlaceOf(Ship())));
        if (const auto point = mustLineUp ? LineUpPoint() : std::nullopt) {
            if (!Helmsman(_driver, Shape::Sphere(AtHeight(*point), LINE_UP_RADIUS)).SailUnless(mustStop)) return false;
        }
        if (!Helmsman(_driver, _area).SailUnless(mustStop)) return false;
        if (_driver.WaitUntil([&] { return mustStop() || IsBerthed(); }, NOTICE_SECONDS)) break;
    }
    return !mustStop();
}

bool Berthing::TouchesNeighbour(Vec2 place, Vec2 heading) const {
    Shape hull = AreaOf(Ship());
    hull.center = AtHeight(place, hull.center.y);
    hull.axes = glm::mat3_cast(LookRotation(AtHeight(heading)));
    return std::ranges::any_of(_neighbours, [&](const Shape& neighbour) { return hull.Overlaps(neighbour); });
}

bool Berthing::IsBerthed() const {
    return _zone->HasPlayer() && !TouchesNeighbour(RestingPlace(), Flat(Ship().Object().Forward()));
}

std::optional<Vec2> Berthing::LineUpPoint() const {
    const Vec2 middle = Flat(_area.center);
    // Measured from middle to middle. With a zone reaching 30 and a ship reaching 60, the point
    // lies at 130, the bow at 70 and so 40 short of the edge.
    const float reach = std::max({_area.extents.x, _area.extents.z, _area.radius}) + AreaOf(Ship()).extents.z + RUN_UP;
    std::vector<Vec2> points;
    for (const Vec3& side : {RIGHT, -RIGHT, FORWARD, -FORWARD})
        points.push_back(middle + Flat(_area.axes * side) * reach);

    Chart& chart = _driver.SeaChart();
    const Vec2* nearest = Best(points, [&](Vec2 point) {
        // The hull is tested at 70 percent of the run, before it arrives, because a long ship can
        // touch a neighbour on the way in.
        const bool isClear =
            chart.IsWaterBetween(point, middle) && !TouchesNeighbour(Lerp(point, middle, 0.7f), middle - point);
        return ScoreIf(isClear, -glm::distance(point, PlaceOf(Ship())));
    });
    return nearest ? std::optional(*nearest) : std::nullopt;
}

}  // namespace pilot
