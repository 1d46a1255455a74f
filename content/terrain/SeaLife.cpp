/*
 * Scatters shoals, pods, flocks and sandbanks over the open sea. MakeSeaLife walks a grid of
 * squares, passes over places in the dark sea or near land, and picks what goes into each of the
 * rest from the square's place in the grid. The moving kinds are each built once as a Group, one
 * mesh and one material, and then placed many times, while sandbanks borrow the shallows' material
 * and stand still. The random generators have fixed seeds, so the same geography gives the same
 * sea life.
 */
#include "content/Layers.h"
#include "content/Models.h"
#include "content/Palette.h"
#include "content/terrain/Terrain.h"
#include "content/terrain/Water.h"
#include "engine/base/Rng.h"

namespace content {

using namespace engine;

namespace {

/// There is one thing in each square of this size.
constexpr float SPACING = 300;
/// Below the shallows and every mark on the water.
constexpr float JUST_AFLOAT = 0.07f;

/// Animals that travel round in a circle. The "roam" shader moves them, so they cost nothing between pictures.
class Group {
public:
    struct Gait {
        float radius;
        // Must not be 0, as the turning speed is divided by it.
        float lapSeconds;
        /// How far they swing sideways and upwards, and how many times in a lap: a whole number, so that one lap
        /// runs on into the next.
        Vec2 swing;
        float swingsPerLap;
    };

    Group(void (*model)(MeshBuilder&), const Gait& gait) {
        _material->SetFloat("_Radius", gait.radius);
        // Radians a second: a lap of 24 seconds turns at about 0.26.
        _material->SetTurning("_Lap", {2 * PI / gait.lapSeconds, 0, 0, 0});
        _material->SetVector("_Swing", {gait.swing, gait.swingsPerLap, 0});
        MeshBuilder builder;
        model(builder);
        Mesh mesh = *builder.Finish();
        // The farthest the model reaches from its own origin on each axis, whichever side it lies
        // on: a centre of -3 with extents of 5 gives 8.
        const Vec3 reach = glm::abs(mesh.bounds.center) + mesh.bounds.extents;
        // The shader moves the vertices later, so the bounds are widened here to take in the
        // circle and the swing. With the bare model's bounds, a group could be culled while its
        // animals are in view elsewhere on the circle.
        mesh.bounds = {Vec3(0), AtHeight(Vec2(gait.radius + reach.x + gait.swing.x), reach.y + gait.swing.y)};
        _mesh = MakeAsset(std::move(mesh));
    }

    // Copies share the material and so the phase of the lap. The heading that the caller gives the
    // returned object is what sets them apart.
    SceneObject& AddTo(SceneObject& parent, Vec2 at) const {
        return AddModel(parent, "Animals", _mesh, AtHeight(at), _material).Object();
    }

private:
    Asset<Mesh> _mesh;
    std::shared_ptr<Material> _material = std::make_shared<Material>(Material{{}, "roam"});
};

void Shoal(MeshBuilder& mesh) {
    Rng rng(4);
    for (int index = 0; index < 11; ++index) {
        // The columns come in the order 0, 2, 4, 1, 3, so x runs -18, 0, 18, -9, 9 and fish in
        // successive rows are never in line. Rows are 7.5 apart and shaken by up to 3 each way,
        // which leaves at least 1.5 between them.
        const Vec3 at{9.f * float(index * 2 % 5) - 18, JUST_AFLOAT, 7.5f * float(index) + rng.Range(-3.f, 3.f)};
        const Color color = Lerp(palette::DEEP_SEA, Rgb(0x0E5C9E), rng.Range(0.4f, 0.75f));
        mesh.At(at, 0, rng.Range(0.8f, 1.15f))
            .Quad({0, 0, -5}, {-2.3f, 0, 2}, {0, 0, 7}, {2.3f, 0, 2}, color)
            .Triangle({0, 0, -3.5f}, {2.6f, 0, -8}, {-2.6f, 0, -8}, color);
    }
}

void Dolphin(MeshBuilder mesh) {
    constexpr Color BACK = Rgb(0xA9CFE6), FIN = Rgb(0x4A86B5);
    // Each pair is a radius and a place along the axis. The quarter turn lays that axis along z,
    // from the tail at -14 to the nose at 15, where radius 0 closes the body to a point.
    mesh.At({}, Euler(90, 0, 0)).Lathe({}, {{0.6f, -14}, {2.6f, -6}, {3.8f, 2}, {3, 8}, {1, 11}, {0, 15}}, BACK, 6);
    mesh.Taper({0, 3, 0}, {1.2f, 5, 6}, {0.4f, 1}, FIN, {0, -4});
    for (const float side : {-1.f, 1.f}) {
        mesh.At({}, NO_ROTATION, {side, 1, 1})
            .Triangle({0, 0, -16}, {0, 0, -11}, {6, 0, -18}, FIN)
            .Triangle({3, 0, 2}, {3, 0, 6}, {9, -1, 0}, FIN);
    }
}

/// They swim below the surface, which hides them between leaps.
void Pod(MeshBuilder& mesh) {
    for (const Vec3& at : {Vec3(0, -6, 0), Vec3(-17, -6, -34), Vec3(16, -6, -62)}) Dolphin(mesh.At(at, 0, 1.25f));
}

void Flock(MeshBuilder& mesh) {
    // What is clear takes no part in the swing, so only the wings beat.
    constexpr Color BODY = Rgb(0xFFFFFF, 0), ELBOW = Rgb(0xFFFFFF, 0.5f);
    constexpr Color SHADOW = Rgb(0x1590C4, 0);
    for (const Vec3& at : {Vec3(0, 52, 0), Vec3(-24, 58, -27), Vec3(22, 47, -46)}) {
        MeshBuilder gull = mesh.At(at);
        gull.Ball({}, {1.8f, 1.6f, 5.5f}, BODY, BODY, 0);
        gull.Triangle({-1, 0.6f, 4.5f}, {0, 0, 8}, {1, 0.6f, 4.5f}, WithAlpha(palette::ORANGE, 0));
        for (const float side : {-1.f, 1.f}) {
            gull.At({}, NO_ROTATION, {side, 1, 1})
                .Triangle({0, 0, -2}, {0, 0, 2}, {6, 2, 3}, BODY, BODY, ELBOW)
                .Triangle({0, 0, -2}, {6, 2, 3}, {6, 2, -0.8f}, BODY, ELBOW, ELBOW)
                .Triangle({6, 2, -0.8f}, {6, 2, 3}, {14, 1, -1.5f}, ELBOW, ELBOW, palette::GREY);
            // Built from the flock's mesh and not from the gull's, so that it lies on the water
            // straight below the bird.
            mesh.At({at.x, JUST_AFLOAT, at.z}, NO_ROTATION, {side, 1, 1})
                .Triangle({0, 0, -3}, {0, 0, 3}, {12, 0, 0}, SHADOW);
        }
    }
}

/// Sand and coral, seen through enough water that nobody steers round them.
void Sandbank(MeshBuilder& mesh) {
    constexpr int SIDES = 14;
    constexpr Color SAND = Rgb(0x8FEBDD, 0.5f);
    constexpr std::array CORALS{Rgb(0x128C9E, 0.4f), Rgb(0x1FA88F, 0.45f), Rgb(0xF7B6C4, 0.5f), Rgb(0xFFF0B8, 0.5f)};
    Rng rng(5);
    std::vector<Vec3> outer, inner;
    polygon::Outline top;
    for (int side = 0; side < SIDES; ++side) {
        const Vec3 point = Euler(0, -360.f * float(side) / SIDES, 0) * FORWARD * Vec3(1.3f, 0, 0.85f);
        outer.push_back(point * rng.Range(88.f, 108.f));
        inner.push_back(outer.back() * 0.45f);
        top.push_back(Flat(inner.back()));
    }
    // The rim is clear and the inner ring is not, so the sand fades out into the sea.
    mesh.Loft(outer, inner, WithAlpha(SAND, 0), SAND).Polygon(top, 0, SAND);
    for (int clump = 0; clump < 9; ++clump) {
        // At most 74 + 5.5 + 5.5 = 85 along x, well within the rim, whose corners there are at
        // least 1.3 * 88 = 114 out.
        const Vec2 at = rng.InsideUnitCircle() * Vec2(74, 44);
        const Color& color = CORALS[std::size_t(clump) % CORALS.size()];
        for (int head = 0; head < 3; ++head)
            mesh.Ring(AtHeight(at + rng.OnUnitCircle() * 5.5f), 0, rng.Range(2.5f, 5.5f), color, color, 6);
    }
}

}  // namespace

void MakeSeaLife(SceneObject& scene, const Geography& geography) {
    const Group fish(Shoal, {.radius = 70, .lapSeconds = 24, .swing = {1.6f, 0}, .swingsPerLap = 16});
    const Group dolphins(Pod, {.radius = 95, .lapSeconds = 12, .swing = {0, 15}, .swingsPerLap = 5});
    const Group gulls(Flock, {.radius = 120, .lapSeconds = 18, .swing = {0, 4}, .swingsPerLap = 20});
    SceneObject& root = scene.AddChild("Sea life").SetLayer(DETAIL_LAYER);
    const auto addOne = [&](int kind, Vec2 at) -> SceneObject& {
        // Of the seven kinds, 2, 5 and 6 fall through to fish.
        switch (kind) {
            case 0: return gulls.AddTo(root, at);
            case 1:
            case 3:
                return AddModel(root, "Sandbank", Shared<Sandbank>(), AtHeight(at, 0.1f), ShallowsMaterial()).Object();
            case 4: return dolphins.AddTo(root, at);
            default: return fish.AddTo(root, at);
        }
    };

    Rng rng(6);
    // Rounds down, so a strip narrower than a square stays empty at the far edges: a width of 1000
    // gives 3 columns.
    const Int2 cells(geography.bounds.Size() / SPACING);
    for (int index = 0; index < cells.x * cells.y; ++index) {
        const Int2 cell(index % cells.x, index / cells.x);
        // The shake leaves each point at least 0.2 of a square, or 60, from its square's edges, so
        // two points are at least 120 apart.
        const Vec2 at = geography.bounds.Min() + (Vec2(cell) + 0.5f + 0.3f * rng.InsideUnitCircle()) * SPACING;
        // The widest circle has a radius of 120, so 190 keeps it off the land. A square passed
        // over has used its draw for the place but not the one for the heading, so a change to the
        // land also shifts what comes after it.
        if (polygon::Contains(geography.darkSea, at) || geography.DistanceToLand(at) < 190) continue;
        // No two of a kind are neighbours.
        addOne((cell.x + 3 * cell.y) % 7, at).SetLocalEulerAngles({0, rng.Range(0.f, 360.f), 0});
    }
}

}  // namespace content
