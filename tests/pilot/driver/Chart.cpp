/*
 * Finds the way over water for the ship. Update() lays a grid over the obstacles and gives every
 * cell a toll, Flood() works out the cost from each cell to one goal, and NextMark() follows
 * falling costs to the next point to steer for. Costs are kept per goal, since many questions
 * share one, and are thrown away when the grid is drawn again. Positions become cells through
 * CellAt() and WaterNear(), so both the tolls and the cost fields must belong to the same drawing.
 */
#include "tests/pilot/driver/Chart.h"

#include <bit>

#include "content/Layers.h"
#include "core/zones/PlayerTrigger.h"
#include "tests/pilot/driver/Sight.h"
#include "world/portals/PortalLogic.h"

namespace pilot {

using namespace engine;

namespace {

constexpr float CELL_SIZE = 30;
/// Each field takes four bytes a cell, and a voyage asks for some hundreds of goals.
constexpr std::size_t MOST_FIELDS = 64;
/// Open water around the outermost obstacles.
constexpr float MARGIN = 300;
constexpr int CELLS_IN_SIGHT = 24;
/// How far into an obstacle a start or a goal may lie.
constexpr int CELLS_TO_WATER = 5;

// A toll multiplies the cost of entering a cell. The order matters: both bands around obstacles
// stay below PORTAL, and IsWaterBetween() relies on that to let them pass while it refuses portals
// and blocked cells.
constexpr std::uint8_t OPEN_WATER = 1, PORTAL = 12, BLOCKED = 255;
constexpr float PORTAL_BERTH = 110;
/// Close to an obstacle the way costs more, so that it keeps to the middle of a channel.
struct Band {
    float width;
    std::uint8_t toll;
};
constexpr Band BANDS[] = {{16, BLOCKED}, {45, 4}, {80, 2}};

// Whole numbers in about the ratio of a square's side to its diagonal, so that costs can be
// compared exactly and used as bucket numbers.
constexpr int STRAIGHT = 10, DIAGONAL = 14, UNREACHED = std::numeric_limits<int>::max();
struct Step {
    int x, y, cost;
};
constexpr Step STEPS[] = {{1, 0, STRAIGHT}, {-1, 0, STRAIGHT}, {0, 1, STRAIGHT},  {0, -1, STRAIGHT},
                          {1, 1, DIAGONAL}, {-1, 1, DIAGONAL}, {1, -1, DIAGONAL}, {-1, -1, DIAGONAL}};

Rect Footprint(const Shape& shape) {
    const Bounds bounds = shape.WorldBounds();
    return Rect::Between(Flat(bounds.center - bounds.extents), Flat(bounds.center + bounds.extents));
}

}  // namespace

void Chart::Update() {
    std::vector<const Component*> sources;
    std::vector<Shape> obstacles;
    for (const auto& collider : AllPresent<Collider>()) {
        if (collider->Object().Layer() != content::OBSTACLE_LAYER) continue;
        sources.push_back(collider.Get());
        obstacles.push_back(collider->WorldShape());
    }
    _passages.clear();
    for (const auto& portal : AllPresent<game::PortalLogic>()) {
        if (!IsPresent(*portal->_playerTrigger)) continue;
        sources.push_back(portal.Get());
        _passages.push_back({AreaOf(*portal->_playerTrigger), PlaceOf(*portal->_targetPosition)});
    }
    // The colliders and portals found serve as the key: the costly drawing is skipped while the
    // same ones are present in the same order.
    if (sources == _drawnFrom && !_tolls.empty()) return;
    _drawnFrom = sources;
    Draw(obstacles);
}

template <class Visitor>
void Chart::VisitCellsNear(const Shape& shape, float reach, Visitor visit) {
    const Rect area = Footprint(shape).Grown(reach);
    const Cell first = CellAt(area.Min()), last = CellAt(area.Max());
    for (int row = first / _size.x; row <= last / _size.x; ++row) {
        for (int column = first % _size.x; column <= last % _size.x; ++column) {
            const Cell cell = row * _size.x + column;
            const Vec2 middle = MiddleOf(cell);
            // The closest point is sought at the height of the shape's own centre, so only the
            // distance across the water counts.
            const float distance = glm::distance(middle, Flat(shape.ClosestPoint(AtHeight(middle, shape.center.y))));
            if (distance < reach) visit(cell);
        }
    }
}

void Chart::Draw(const std::vector<Shape>& obstacles) {
    // Starting from the ship keeps it on the chart even when there are no obstacles. The margin
    // alone then gives 600 by 600 units, or 20 by 20 cells.
    Vec2 min = PlaceOf(Ship()), max = min;
    for (const Shape& obstacle : obstacles) {
        min = glm::min(min, Footprint(obstacle).Min());
        max = glm::max(max, Footprint(obstacle).Max());
    }
    _origin = min - MARGIN;
    _size = Int2((max + MARGIN - _origin) / CELL_SIZE);
    // Kept costs refer to the old cell numbers and tolls, so none may outlive them.
    _fields.clear();

    // A blocked rim saves every search from testing for the edge.
    _tolls.assign(std::size_t(_size.x * _size.y), BLOCKED);
    for (int row = 1; row < _size.y - 1; ++row) std::fill_n(&_tolls[row * _size.x + 1], _size.x - 2, OPEN_WATER);
    const auto raiseTo = [this](std::uint8_t toll) {
        // The highest toll wins, so the bands may be drawn in any order and a blocked cell stays
        // blocked.
        return [this, toll](Cell cell) { _tolls[cell] = std::max(_tolls[cell], toll); };
    };
    for (const Shape& obstacle : obstacles) {
        for (const Band& band : BANDS) VisitCellsNear(obstacle, band.width, raiseTo(band.toll));
    }
    for (const Passage& passage : _passages) VisitCellsNear(passage.entry, PORTAL_BERTH, raiseTo(PORTAL));
}

std::optional<float> Chart::Distance(Vec2 from, Vec2 to) {
    const auto start = WaterNear(from), goal = WaterNear(to);
    const int cost = start && goal ? FieldTo(*goal)[*start] : UNREACHED;
    // Three straight steps over open water cost 30 and give 90 units. Tolls make the result longer
    // than the real way, so it ranks goals rather than measuring them.
    return cost == UNREACHED ? std::nullopt : std::optional(float(cost) / STRAIGHT * CELL_SIZE);
}

std::optional<Chart::Mark> Chart::NextMark(Vec2 from, Vec2 to) {
    // Once this holds, both ends have water near them and the field reaches the start, so the
    // values below can be used without further tests.
    if (!Distance(from, to)) return std::nullopt;
    const Cell goal = *WaterNear(to);
    const Field& field = FieldTo(goal);
    Cell cell = *WaterNear(from);
    const Vec2 start = CellAt(from) == cell ? from : MiddleOf(cell);

    // The neighbouring cell is the fallback, for when no longer short cut is allowed.
    Mark mark{MiddleOf(Downhill(field, cell).value_or(cell))};
    int tollSoFar = _tolls[cell];
    for (int step = 0; step < CELLS_IN_SIGHT; ++step) {
        const std::optional<Cell> next = Downhill(field, cell);
        // A short cut is taken when it comes no closer to anything than the way itself.
        if (step == 0 ? !next : TollAlong(start, MiddleOf(cell)) <= tollSoFar)
            mark = {cell == goal ? to : MiddleOf(cell), !next};
        if (!next) break;
        cell = *next;
        // The highest toll met so far is the limit for a short cut. A straight line may cross a
        // dear cell only if the way itself has already crossed one as dear.
        tollSoFar = std::max<int>(tollSoFar, _tolls[cell]);
    }
    return mark;
}

bool Chart::IsWaterBetween(Vec2 from, Vec2 to) const {
    // The ends are swapped because TollAlong() leaves out the point it starts from. What `to`
    // itself lies in, such as a portal's berth, should not decide.
    return TollAlong(to, from) < PORTAL;
}

Vec2 Chart::Seaward(Vec2 from) const {
    Vec2 away(0);
    for (const Step& step : STEPS) {
        const Vec2 direction = glm::normalize(Vec2(step.x, step.y));
        for (int cells = 1; cells <= CELLS_TO_WATER; ++cells) {
            // An open cell pulls with its full weight and a blocked one with 1/255, so the sum
            // points to where the most open water lies.
            away += direction / float(_tolls[CellAt(from + direction * (float(cells) * CELL_SIZE))]);
        }
    }
    return Normalized(away);
}

const Chart::Field& Chart::FieldTo(Cell goal) {
    auto kept = _fields.find(goal);
    if (kept == _fields.end()) {
        // Makes room by dropping the field that was asked for longest ago. A returned reference
        // holds only until its field is dropped or the chart is drawn again.
        if (_fields.size() >= MOST_FIELDS)
            _fields.erase(std::ranges::min_element(_fields, {}, [](const auto& each) { return each.second.lastUse; }));
        kept = _fields.emplace(goal, KeptField{Flood(goal)}).first;
    }
    kept->second.lastUse = ++_uses;
    return kept->second.costs;
}

/// Dijkstra's search outward from the goal, with one bucket for each cost.
Chart::Field Chart::Flood(Cell goal) const {
    // The search runs backward from the goal, so a passage is used from its exit to its entry. A
    // portal with no water near one of its ends is left out.
    std::vector<std::pair<Cell, Cell>> jumps;
    for (const Passage& passage : _passages) {
        const auto exit = WaterNear(passage.exit), entry = WaterNear(Flat(passage.entry.center));
        if (exit && entry) jumps.emplace_back(*entry, *exit);
    }

    Field field(_tolls.size(), UNREACHED);
    // The dearest step costs 14 * 12 = 168, so 169 is rounded up to 256 buckets used in a ring.
    // Waiting costs never differ by more than 168, so no bucket mixes two of them, and since each
    // step costs at least 1, none is added to the bucket being read.
    std::array<std::vector<Cell>, std::bit_ceil(DIAGONAL * PORTAL + 1u)> buckets;
    int waiting = 0;
    const auto reach = [&](Cell cell, int cost) {
        if (cost >= field[cell] || _tolls[cell] == BLOCKED) return;
        field[cell] = cost;
        buckets[cost % buckets.size()].push_back(cell);
        ++waiting;
    };
    reach(goal, 0);
    for (int cost = 0; waiting > 0; ++cost) {
        std::vector<Cell>& bucket = buckets[cost % buckets.size()];
        for (const Cell cell : bucket) {
            // A cell that was reached again at a lower cost leaves its old entry behind, which is
            // skipped here but still counted in `waiting`.
            if (field[cell] != cost) continue;
            // The toll is that of the cell the search leaves, which is the one a ship enters when
            // sailing the other way. Downhill() subtracts the same amount and depends on an exact
            // match.
            for (const Step& step : STEPS) reach(cell + step.y * _size.x + step.x, cost + step.cost * _tolls[cell]);
            for (const auto& [entry, exit] : jumps) {
                if (exit == cell) reach(entry, cost + 1);
            }
        }
        waiting -= int(bucket.size());
        bucket.clear();
    }
    return field;
}

/// Nothing at the goal, and at the portal that leads to it.
std::optional<Chart::Cell> Chart::Downhill(const Field& field, Cell cell) const {
    for (const Step& step : STEPS) {
        const Cell next = cell + step.y * _size.x + step.x;
        if (field[next] == field[cell] - step.cost * _tolls[next]) return next;
    }
    return std::nullopt;
}

int Chart::TollAlong(Vec2 from, Vec2 to) const {
    // Two samples or more for each cell of length: 300 units give 21, about 14 apart.
    const int samples = int(glm::distance(from, to) / CELL_SIZE * 2) + 1;
    int toll = 0;
    for (int sample = 1; sample <= samples; ++sample) {
        toll = std::max<int>(toll, _tolls[CellAt(Lerp(from, to, float(sample) / float(samples)))]);
    }
    return toll;
}

Chart::Cell Chart::CellAt(Vec2 point) const {
    // Points off the chart fall on its rim, which is blocked, so they count as land and never
    // index outside the grid.
    const Int2 index(glm::clamp((point - _origin) / CELL_SIZE, Vec2(0), Vec2(_size - 1)));
    return index.y * _size.x + index.x;
}

Vec2 Chart::MiddleOf(Cell cell) const {
    return _origin + (Vec2(cell % _size.x, cell / _size.x) + 0.5f) * CELL_SIZE;
}

std::optional<Chart::Cell> Chart::WaterNear(Vec2 point) const {
    // Looks in eight directions on growing rings, up to 150 units away, and takes the first cell
    // that is not blocked. On ring 0 all eight are the point's own cell.
    for (int cells = 0; cells <= CELLS_TO_WATER; ++cells) {
        for (const Step& step : STEPS) {
            const Cell cell = CellAt(point + glm::normalize(Vec2(step.x, step.y)) * (float(cells) * CELL_SIZE));
            if (_tolls[cell] != BLOCKED) return cell;
        }
    }
    return std::nullopt;
}

}  // namespace pilot
