/*
 * Strews mountains, woods and groves over every land and merges them into one mesh per square.
 * Gardener plants the lands one after another, gathering geometry in maps keyed by square, and
 * Show then turns it all into scene objects. Mountains go first on each land, because what follows
 * must keep off them. All choices draw on one generator with a fixed seed, so an added, dropped or
 * reordered draw changes everything planted after it.
 */
#include <map>

#include "content/Layers.h"
#include "content/Models.h"
#include "content/Palette.h"
#include "content/terrain/NatureModels.h"
#include "content/terrain/Terrain.h"
#include "engine/base/Rng.h"

namespace content {

using namespace engine;

namespace {

/// Scenery is merged into squares of this size, so that the camera draws only those it sees.
constexpr float CHUNK = 800;
/// How far inland a sailor can see, and how often a grove is tried along the coast.
constexpr float HINTERLAND = 520, GROVE_STRIDE = 26;
// Also the measure for margins around the map, so a change here moves those too.
constexpr float MOUNTAIN_SPACING = 360;
/// Pines grow north of the one, palms south of the other.
constexpr float PINE_LINE = 1500, PALM_LINE = -200;

using Square = std::pair<int, int>;

// Floor, not a plain cast: with a side of 800, x = -10 belongs to square -1. A cast would give 0
// and make the squares around the axes twice as wide.
Square SquareOf(Vec2 point, float side) {
    return {int(std::floor(point.x / side)), int(std::floor(point.y / side))};
}

/// As a loft, but each triangle catches the light by itself.
void Facet(MeshBuilder& mesh, const std::vector<Vec3>& lower, const std::vector<Vec3>& upper, Color color) {
    // Both rings need the same number of points.
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const std::size_t next = (i + 1) % lower.size();
        mesh.Triangle(lower[i], upper[i], lower[next], color).Triangle(lower[next], upper[i], upper[next], color);
    }
}

/// Scatters scenery over the land, the same way in every run.
class Gardener {
public:
    explicit Gardener(const Geography& geography) : _geography(geography) {}

    // _land must be set before anything else, as the helpers below read the kind and the coast
    // from it.
    void Plant(const LandRow& land) {
        _land = &land;
        RaiseMountains();
        if (land.kind != LandRow::Kind::Ice) ChartWoods();
        // Carried over from edge to edge, so that corners don't upset the spacing. On an edge of
        // 60, groves are tried at 0, 26 and 52; that leaves 78 - 60 = 18, where the next edge has
        // its first.
        float untilNext = 0;
        for (std::size_t i = 0; i < land.coast.size(); ++i) {
            const Vec2 a = land.coast[i], b = land.coast[(i + 1) % land.coast.size()];
            // Coasts run anticlockwise, so land lies to the left of this, at (-along.y, along.x).
            const Vec2 along = Normalized(b - a);
            for (; untilNext < glm::distance(a, b); untilNext += GROVE_STRIDE)
                PlantBehind(a + along * untilNext, {-along.y, along.x});
            untilNext -= glm::distance(a, b);
        }
    }

    // Call it once all lands are planted: it makes meshes of what has been gathered so far.
    void Show(SceneObject& scene) const {
        SceneObject& root = scene.AddChild("Scenery");
        for (const auto& [place, range] : _ranges) AddModel(root, "Mountains", range.Finish());
        for (const auto& [place, woods] : _mapWoods)
            AddModel(root, "Woods on the map", woods.Finish()).Object().SetLayer(NEAR_MAP_LAYER);
        SceneObject& details = root.AddChild("Details").SetLayer(DETAIL_LAYER);
        for (const auto& [place, chunk] : _chunks) {
            AddModel(details, "Plants", chunk.solids.Finish());
            AddModel(details, "Shadows", chunk.shadows.Finish(), {}, Material::Decal());
        }
    }

private:
    struct Chunk {
        MeshBuilder solids, shadows;
    };

    // Makes the chunk if the square has none. The reference stays good while others are added, as
    // a map doesn't move its entries.
    Chunk& ChunkAt(Vec2 point) { return _chunks[SquareOf(point, CHUNK)]; }
    Vec3 OnGround(Vec2 point) const { return AtHeight(point, GroundHeight(_land->kind)); }
    // Room between a point and the inner side of the beach. A point 100 from the waterline has 100
    // - 34 - 12 = 54; on the beach and at sea it is negative.
    float Inland(Vec2 point) const { return -polygon::SignedDistance(_land->coast, point) - BEACH_WIDTH - 12; }

    bool IsFree(Vec2 point, float radius) const {
        const auto isTaken = [&](const Geography::Clearing& other) {
            return glm::distance(point, other.center) < radius + other.radius;
        };
        // Only strictly higher ground counts, so a land never bars its own scenery.
        const auto liesOver = [&](const LandRow& other) {
            return GroundHeight(other.kind) > GroundHeight(_land->kind) &&
                   polygon::SignedDistance(other.coast, point) < radius;
        };
        // The cheap tests run first; the coasts of all lands are measured only near or beyond the
        // map's edge.
        return std::ranges::none_of(_geography.clearings, isTaken) && std::ranges::none_of(_hills, isTaken) &&
               !(IsNearOtherGround(point) && std::ranges::any_of(_geography.lands, liesOver));
    }

    /// Only the ice at the map's ends lies over other land to speak of.
    bool IsNearOtherGround(Vec2 point) const { return !_geography.bounds.Grown(-MOUNTAIN_SPACING).Contains(point); }

    void RaiseMountains() {
        const Rect area = polygon::BoundingRect(_land->coast);
        // The added 1 covers the remainder: a width of 1000 gives 3 cells, or 1080.
        const Int2 cells(area.Size() / MOUNTAIN_SPACING + 1.f);
        for (int cell = 0; cell < cells.x * cells.y; ++cell) {
            // One try per cell, at most 0.45 of a cell from its middle, so a point stays inside
            // its own cell.
            const Vec2 at =
                area.Min() +
                (Vec2(cell % cells.x, cell / cells.x) + 0.5f + 0.45f * _rng.InsideUnitCircle()) * MOUNTAIN_SPACING;
            // Beyond the map's edge, which only its widest view shows, they thin out.
            if (!_geography.bounds.Grown(MOUNTAIN_SPACING * (_rng.Value() < 0.25f ? 7.f : 2.f)).Contains(at)) continue;
            // At most half the room, to keep the foot clear of the beach. Since anything under 100
            // is dropped, a mountain needs at least 200 of room.
            const float radius = std::min(_rng.Range(110.f, 270.f), 0.5f * Inland(at));
            if (radius < 100 || !IsFree(at, radius)) continue;
            // Mountains stand in ranges, with green hills between.
            const bool isPeak = radius > 140 && std::sin(at.x / 700 + 1) * std::cos(at.y / 1300) > -0.25f;
            Raise(_ranges[SquareOf(at, 3 * CHUNK)], at, radius, isPeak);
        }
    }

    // Serves both the mountains and the small hills among the groves. It stacks four rings, foot,
    // knee, shoulder and summit, and notes the hill so that later scenery keeps off it.
    void Raise(MeshBuilder& mesh, Vec2 at, float radius, bool isPeak) {
        constexpr int SIDES = 7;
        // A radius of 200 gives a peak 160 to 220 high, but a hill of only 68 to 92.
        const float height = radius * (isPeak ? _rng.Range(0.8f, 1.1f) : _rng.Range(0.34f, 0.46f));
        // The turn is drawn once, when the lambda is made, so all rings of a mountain share it.
        const auto ring = [&, turn = _rng.Range(0.f, PI)](float width, float level) {
            std::vector<Vec3> points;
            for (int side = 0; side < SIDES; ++side) {
                // The higher the ring, the more it is twisted, up to a whole side at the summit,
                // so the ridges slant.
                const float angle = turn + 2 * PI * (float(side) + level) / SIDES;
                // The upward part grows with the level, so the foot, at level 0, stays flat on the
                // ground.
                const Vec3 wobble = _rng.InsideBox(Vec3(0.15f, 0.2f * level, 0.15f)) * width;
                points.push_back(OnGround(at) +
                                 (Vec3(std::cos(angle) * width, level, std::sin(angle) * width) + wobble) *
                                     Vec3(radius, height, radius));
            }
            return points;
        };
        const Color ground = GroundColor(_land->kind);
        const Color flank = isPeak && _land->kind == LandRow::Kind::Green ? palette::ROCK : Shade(ground, 0.94f);
        const Color summit = isPeak && radius > 190 ? palette::SNOW : Shade(flank, 1.12f);
        // Each ring is kept and used for both bands it borders. A second call would draw a new
        // wobble, and the bands would no longer meet.
        const auto foot = ring(1, 0);
        const auto knee = ring(isPeak ? 0.7f : 0.82f, isPeak ? 0.22f : 0.36f);
        const auto shoulder = ring(isPeak ? 0.34f : 0.48f, isPeak ? 0.62f : 0.8f);
        Facet(mesh, foot, knee, Shade(ground, 0.94f));
        Facet(mesh, knee, shoulder, flank);
        // With a width of 0 all points fall together, wobble included, and close the top.
        Facet(mesh, shoulder, ring(0, 1), summit);
        // Slightly less than the foot, so plants may creep up its skirt.
        _hills.push_back({at, radius * 0.85f});
    }

    /// The map shows a few large trees or crags in place of the many small ones.
    void ChartWoods() {
        constexpr float STRIDE = 150;
        const Rect area = polygon::BoundingRect(_land->coast);
        const Int2 cells(area.Size() / STRIDE + 1.f);
        for (int cell = 0; cell < cells.x * cells.y; ++cell) {
            const Vec2 at =
                area.Min() + (Vec2(cell % cells.x, cell / cells.x) + 0.5f + 0.4f * _rng.InsideUnitCircle()) * STRIDE;
            // Tighter than for groves, since trees are set up to 28 from this point.
            if (!_geography.bounds.Grown(2 * MOUNTAIN_SPACING).Contains(at) || Inland(at) < 35 || !IsFree(at, 30))
                continue;
            for (int trees = _rng.Range(1, 4); trees > 0; --trees) {
                const Color color =
                    Shade(_land->kind == LandRow::Kind::Reef ? Rgb(0x59617E) : Rgb(0x3FA355), _rng.Range(0.85f, 1.15f));
                // These squares are 1600 wide, twice the size of those for the plants.
                _mapWoods[SquareOf(at, 2 * CHUNK)]
                    .At(OnGround(at + _rng.OnUnitCircle() * 28.f), _rng.Range(0.f, 360.f), _rng.Range(0.8f, 1.3f))
                    .Cone({}, 22, 24, color, 5);
            }
        }
    }

    void PlantBehind(Vec2 shore, Vec2 inwards) {
        if (!_geography.bounds.Contains(shore)) return;
        // Squared below, to crowd groves towards the shore where they are seen: 0.5 gives 60 + 130
        // = 190 inland, and 1 gives 580.
        const float depth = _rng.Value();
        Vec2 at = shore + inwards * (60 + HINTERLAND * depth * depth);
        // On an island that is out at sea again, and its groves would crowd each other if all came back.
        if (Inland(at) < 0 && _rng.Value() < 0.5f) at = shore + inwards * (60 + 120 * _rng.Value());
        const float room = Inland(at);
        // Only the middle of the grove must be free; each plant is tested again by itself.
        if (room < 10 || !IsFree(at, 0)) return;

        const float chance = _rng.Value();
        const float radius = std::min(room, _rng.Range(45.f, 95.f));
        // A hill takes the place of the grove. If there is no room for one, the same chance, being
        // under 0.45, goes on to lay a meadow with plants.
        if (chance < 0.12f && radius > 45 && IsFree(at, radius)) return Raise(ChunkAt(at).solids, at, radius, false);
        if (chance < 0.45f) LayMeadow(at, radius);
        for (int plants = _land->kind == LandRow::Kind::Green ? _rng.Range(2, 6) : _rng.Range(1, 3); plants > 0;
             --plants) {
            // The room may be as little as 10, so the reach is kept from going below 0.
            PlantOne(at + _rng.InsideUnitCircle() * std::max(radius - 12, 0.f));
        }
    }

    void LayMeadow(Vec2 at, float radius) {
        const Color color = WithAlpha(GroundColor(_land->kind) * (_rng.Value() < 0.5f ? Color(1.22f, 1.1f, 1.05f, 1)
                                                                                      : Color(0.8f, 0.9f, 0.9f, 1)),
                                      0.45f);
        const float heading = _rng.Range(0.f, 360.f);
        // An inner radius of 0 makes the ring a disc, squeezed to an oval. It lies 0.1 above the
        // ground, beneath the plants' shadows at 0.3.
        ChunkAt(at)
            .shadows.At(OnGround(at), Euler(0, heading, 0), {1, 1, 0.75f})
            .Ring({0, 0.1f, 0}, 0, radius, color, color, 7);
    }

    void PlantOne(Vec2 at) {
        if (!IsFree(at, 10)) return;
        const Mesh& model = *Species(at);
        const float size = _rng.Range(0.85f, 1.35f);
        const float heading = _rng.Range(0.f, 360.f);
        Chunk& chunk = ChunkAt(at);
        // The shared model is copied into the chunk, turned, resized and slightly tinted, so a
        // whole chunk of plants is a single mesh.
        chunk.solids.At(OnGround(at), heading, size).Append(model, Shade(WHITE, _rng.Range(0.92f, 1.06f)));
        const Vec3 extents = model.bounds.extents * size;
        // Placed without the plant's heading, so all shadows fall the same way. Taller plants
        // throw theirs further.
        chunk.shadows.Ring(OnGround(at) + Vec3(0.4f * extents.y, 0.3f, 0.2f * extents.y), 0, 1.6f * extents.z,
                           WithAlpha(palette::SHADOW, 0.45f), WithAlpha(palette::SHADOW, 0), 6);
    }

    // One draw is held against rising limits: on a reef, below 0.07 is a wreck, from there to 0.35
    // crystals, and the rest crags.
    const Asset<Mesh>& Species(Vec2 at) {
        const float chance = _rng.Value();
        if (_land->kind == LandRow::Kind::Ice) {
            return chance < 0.2f   ? Shared<nature::Penguins>()
                   : chance < 0.5f ? Shared<nature::IceSpires>()
                                   : Shared<nature::IceBlock>();
        }
        if (_land->kind == LandRow::Kind::Reef) {
            return chance < 0.07f   ? Shared<nature::Wreck>()
                   : chance < 0.35f ? Shared<nature::Crystals>()
                                    : Shared<nature::Crag>();
        }
        if (chance < 0.08f) return Shared<nature::Boulder>();
        if (chance < 0.26f) return Shared<nature::Bush>();
        // Blurs the tree lines by 900 either way. Pines can appear from 600 northwards and have
        // the woods to themselves, boulders and bushes aside, beyond 2400.
        const float latitude = at.y + _rng.Range(-900.f, 900.f);
        return latitude > PINE_LINE                     ? Shared<nature::Pine>()
               : latitude < PALM_LINE && chance < 0.85f ? Shared<nature::Palm>()
                                                        : Shared<nature::Oak>();
    }

    const Geography& _geography;
    // Points at the land being planted; null until Plant is called.
    const LandRow* _land = nullptr;
    Rng _rng{7};
    std::map<Square, MeshBuilder> _ranges, _mapWoods;
    std::map<Square, Chunk> _chunks;
    // Kept from land to land, so scenery also avoids hills raised on earlier ones.
    std::vector<Geography::Clearing> _hills;
};

}  // namespace

// The clearings must already be in the geography, or plants would grow where buildings stand.
void MakeScenery(SceneObject& scene, const Geography& geography) {
    Gardener gardener(geography);
    for (const LandRow& land : geography.lands) gardener.Plant(land);
    gardener.Show(scene);
}

}  // namespace content
