/*
 * Builds the meshes of the player's ship from code: stern, middle segment, bow, crane, torn end,
 * cargo pad and a cabin for each height level. The hull modules share one table of lines, STRAKES,
 * which Shell sweeps along an outline, so that their cross sections match where they meet. Most
 * shapes are made for the starboard side and mirrored by OnBothSides. Models keeps the finished
 * set, and FunnelTop works out its point from the same heights as the cabins, so the two stay in
 * step.
 */
#include "content/ship/HullModels.h"

#include <functional>

#include "content/Palette.h"
#include "content/cargo/ContainerModels.h"
#include "engine/base/RunLocal.h"
#include "engine/render/MeshBuilder.h"

namespace content::hull {

using namespace engine;

namespace {

constexpr Color RED = palette::HULL_RED;
constexpr Color DARK_RED = Rgb(0xBA3B31);
constexpr Color RAIL = Rgb(0xF25C4C);
constexpr Color KEEL = Rgb(0x25384F);
constexpr Color PAINT = Rgb(0xFFFCF4);
constexpr Color DECK = Rgb(0xF6E3BC);
constexpr Color HATCH = Rgb(0xD9BD8C);
constexpr Color GLASS = Rgb(0x2B6CA8);
constexpr Color ROOF = Rgb(0xD5E4EE);
constexpr Color GEAR = Rgb(0xFFC933);
constexpr Color IRON = Rgb(0x3B4658);
constexpr Color LIFEBOAT = Rgb(0xFF8A2A);

constexpr float HALF_BEAM = BEAM / 2;
/// How far a painted detail stands off its surface.
constexpr float PROUD = 0.08f;

/// A line that runs along the hull, in shares of the outline, and the colour from it to the next.
struct Strake {
    float width, length, height;
    /// How much of the bow's upward sweep it follows.
    float sweep;
    Color color;
};

/// From the keel up the side, over the rail and down to the deck.
constexpr std::array<Strake, 8> STRAKES{{
    {0.74f, 0.68f, -5, 0, KEEL},
    {0.98f, 0.88f, 2.2f, 0, RAIL},
    {1, 0.96f, 8.2f, 0.8f, PAINT},
    {1, 0.97f, 9.4f, 0.9f, RED},
    {1, 1, 11, 1, RAIL},
    {0.86f, 0.89f, 11, 1, DARK_RED},
    {0.86f, 0.87f, DECK_HEIGHT, 0, DECK},
    {0, 0.87f, DECK_HEIGHT, 0, DECK},
}};

/// Calls `build` for the starboard side and for its mirror image.
void OnBothSides(MeshBuilder& mesh, const std::function<void(MeshBuilder)>& build) {
    // A scale of -1 in X makes the mirror image, so `build` should place its shapes at positive X
    // for starboard.
    for (const float side : {1.f, -1.f}) build(mesh.At({}, NO_ROTATION, {side, 1, 1}));
}

/// Closes the hull at the origin, facing back, so that a module on its own is not hollow.
void Bulkhead(MeshBuilder mesh, Color color) {
    const float keel = STRAKES.front().width * HALF_BEAM, bottom = STRAKES.front().height;
    // Just inside the side at deck height, where the lines are 0.97 to 1 of the half beam wide.
    const float top = 0.97f * HALF_BEAM;
    mesh.Quad({-keel, bottom, 0}, {-top, DECK_HEIGHT, 0}, {top, DECK_HEIGHT, 0}, {keel, bottom, 0}, color);
}

/// The sides and deck of a module, from its starboard outline (X, Z) going forward. An end of the ship is raked,
/// and sweeps up by `rise`.
void Shell(MeshBuilder mesh, const std::vector<Vec2>& outline, std::optional<float> rise) {
    const auto point = [&](const Strake& strake, Vec2 at) {
        // Runs from 0 at the joint to 1 at the far end. Squared below, it keeps the joint level,
        // so a raked end still meets a flat segment. On the bow, with a rise of 4.5, the rail at
        // height 11 reaches 11 + 4.5 = 15.5 at the tip but only 12.1 halfway.
        const float along = at.y / outline.back().y;
        return Vec3(at.x * strake.width, strake.height + rise.value_or(0) * strake.sweep * along * along,
                    rise ? at.y * strake.length : at.y);
    };
    OnBothSides(mesh, [&](MeshBuilder side) {
        // The eight lines bound seven bands, each in the colour of its lower line. The last line
        // has no width, so the deck reaches the centre and meets its mirror image there.
        for (std::size_t band = 0; band + 1 < STRAKES.size(); ++band) {
            const Strake &lower = STRAKES[band], &upper = STRAKES[band + 1];
            for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
                side.Quad(point(lower, outline[i]), point(upper, outline[i]), point(upper, outline[i + 1]),
                          point(lower, outline[i + 1]), lower.color);
            }
        }
    });
    Bulkhead(mesh, DARK_RED);
}

void Porthole(MeshBuilder side, float z) {
    // At height 5.6 the side is about 0.991 of the half beam wide, between 0.98 at 2.2 and 1 at
    // 8.2, so this lies just proud of it. Turning by 92 degrees instead of 90 follows the slight
    // flare of the side.
    side.At({0.992f * HALF_BEAM + PROUD, 5.6f, z}, Euler(0, 0, -92))
        .Cylinder({}, 1.15f, PROUD, PAINT, 6)
        .Cone({0, 2 * PROUD, 0}, 0.8f, PROUD, KEEL, 6);
}

void Bollard(MeshBuilder& mesh, float x, float z) {
    mesh.Cylinder({x, DECK_HEIGHT, z}, 0.7f, 1.6f, IRON, 5);
}

Asset<Mesh> Segment() {
    MeshBuilder mesh;
    Shell(mesh, {{HALF_BEAM, 0}, {HALF_BEAM, SEGMENT_LENGTH}}, std::nullopt);
    // Shell closes only the end at the origin. A segment has a second open end, and the half turn
    // makes this bulkhead face forward.
    Bulkhead(mesh.At({0, 0, SEGMENT_LENGTH}, 180), DARK_RED);
    OnBothSides(mesh, [](MeshBuilder side) {
        side.Patch({CONTAINER_SPACING.x / 2, DECK_HEIGHT + PROUD, SEGMENT_LENGTH / 2}, Flat(CONTAINER_SIZE) - 0.4f,
                   HATCH);
        Porthole(side, SEGMENT_LENGTH / 2);
    });
    return mesh.Finish();
}

Asset<Mesh> Bow() {
    MeshBuilder mesh;
    // The last point lies on the centre line, so that the two sides close at the stem.
    Shell(mesh, {{HALF_BEAM, 0}, {12.7f, 5}, {11.3f, 10}, {8.6f, 14.8f}, {4.7f, 19}, {0, BOW_LENGTH}}, 4.5f);
    OnBothSides(mesh, [](MeshBuilder side) {
        Porthole(side, 2.5f);
        Bollard(side, 7.6f, 8);
    });
    return mesh.Finish();
}

Asset<Mesh> Stern() {
    MeshBuilder mesh;
    // The half turn makes the outline run backwards and the bulkhead face forward, towards the
    // next module. Details added to `mesh` itself are not turned, so they need negative Z.
    Shell(mesh.At({}, 180),
          {{HALF_BEAM, 0}, {HALF_BEAM, 13}, {12, 18}, {9.2f, 21.6f}, {5, STERN_LENGTH}, {0, STERN_LENGTH}}, 1);
    OnBothSides(mesh, [](MeshBuilder side) {
        Porthole(side, -3.5f);
        Porthole(side, -9.5f);
    });

    const Vec3 foot{0, 11, -21.6f}, head = foot + Vec3(0, 8, -2.5f);
    mesh.Beam(foot, head, 0.5f, PAINT);
    // The flag lies in the plane X = 0, so its mirror image covers the same place and faces the
    // other way.
    OnBothSides(mesh, [&](MeshBuilder side) {
        side.Triangle(head, head + Vec3(0, -3.4f, 1), head + Vec3(0, -2.4f, -5), GEAR);
    });
    return mesh.Finish();
}

Asset<Mesh> Crane() {
    MeshBuilder mesh;
    MeshBuilder crane = mesh.At({HALF_BEAM - 1.2f, DECK_HEIGHT, SEGMENT_LENGTH / 2}, 4);
    // The jib starts amidships of the segment and reaches 11 forward, well past its own module,
    // which is only 8 long.
    const Vec3 tip{0, 16, 11};
    crane.Cylinder({}, 1.3f, 8, PAINT, 6);
    crane.Box({0, 8, -0.3f}, {3, 3, 3.8f}, GEAR);
    crane.Beam({0, 9.5f, 1}, tip, 1.1f, GEAR);
    crane.Beam({0, 11, -1.4f}, tip, 0.3f, IRON);
    crane.Beam(tip, tip - UP * 4.5f, 0.3f, IRON);
    // A box stands on its base, so 5.7 down with a height of 1.2 puts its top at 4.5, where the
    // cable ends.
    crane.Box(tip - UP * 5.7f, Vec3(1.2f), IRON);
    return mesh.Finish();
}

Asset<Mesh> Plug() {
    MeshBuilder mesh;
    // Set off by PROUD, so that it covers the module's own bulkhead instead of sharing its plane.
    Bulkhead(mesh.At({0, 0, -PROUD}), Shade(KEEL, 0.7f));
    for (const float x : {-9.f, -3.5f, 2.f, 8.f}) {
        // Varies the torn ends without random numbers: x = -9 gives 3.5, -3.5 gives 4, and both 2
        // and 8 give 2.5.
        const float reach = 2.5f + std::fmod(std::abs(x), 2.f);
        mesh.Triangle({x - 2.4f, DECK_HEIGHT, 0}, {x + 2.4f, DECK_HEIGHT, 0}, {x + 0.8f, DECK_HEIGHT - 0.6f, -reach},
                      HATCH);
        mesh.Beam({x, 2, 0}, {x * 1.1f, 3.5f, -reach}, 0.8f, IRON);
    }
    return mesh.Finish();
}

Asset<Mesh> Pad() {
    MeshBuilder mesh;
    mesh.Patch(UP * PROUD, Flat(CONTAINER_SIZE) + 1.4f, GEAR);
    // Twice as high as the yellow patch below it, which is 1.4 larger and so shows as a border.
    mesh.Patch(UP * 2.f * PROUD, Flat(CONTAINER_SIZE), CargoColor(game::ContainerTypes::Special));
    return mesh.Finish();
}

// The cabin: a block of storeys, with the bridge on the front of its roof and the funnel behind that.
constexpr Vec3 STOREY{16, 4.4f, 15};
// With a depth of 15 the cabin's front is at -2.5. The bridge, 7.4 deep and centred on -6.2, has
// its front there too, and the funnel fits between the bridge and the cabin's back edge. Move one
// and the others need checking.
constexpr float CABIN_Z = -10;
constexpr float FUNNEL_HEIGHT = 11, FUNNEL_Z = -13.8f;

// Level 0 has one storey: 9 + 4.4 + 1 = 14.4. Level 7 has eight and comes to 45.2.
float RoofHeight(int heightLevel) {
    return DECK_HEIGHT + STOREY.y * float(heightLevel + 1) + 1;
}

/// A row of windows round each of the four walls of a box centred on the origin.
void Windows(MeshBuilder mesh, Vec2 walls, Vec2 pane, float pitch) {
    for (int side = 0; side < 4; ++side) {
        // Odd sides swap the extents, so that X is the width of the wall at hand and Y the depth
        // that sets how far out it stands.
        const Vec2 wall = side % 2 == 0 ? walls : Vec2(walls.y, walls.x);
        const int count = int(wall.x / pitch);
        for (int i = 0; i < count; ++i) {
            // Centres the row on its wall. A wall of 16 at a pitch of 3.6 holds four windows, at
            // -5.4, -1.8, 1.8 and 5.4; a wall narrower than the pitch gets none.
            const float x = (float(i) - float(count - 1) / 2) * pitch;
            mesh.At({}, 90.f * float(side)).Plate({x, 0, -wall.y / 2 - PROUD}, pane, GLASS);
        }
    }
}

void Bridge(MeshBuilder mesh) {
    constexpr Vec3 SIZE{20.5f, 5.4f, 7.4f};
    mesh.Closed().Box({}, SIZE, PAINT);
    Windows(mesh.At(UP * 3.1f), Flat(SIZE), {2.7f, 2.4f}, 3.3f);
    mesh.BevelBox(UP * SIZE.y, {SIZE.x + 1.6f, 1.2f, SIZE.z + 1.6f}, 0.6f, PAINT);

    MeshBuilder roof = mesh.At(UP * (SIZE.y + 1.2f));
    roof.Patch(UP * PROUD, Flat(SIZE) - 1.6f, Rgb(0x4FA8E0));
    roof.Taper({}, {1.2f, 5, 1.2f}, Vec2(0.6f), PAINT).Box(UP * 5.f, {5, 0.8f, 0.9f}, RED);
    roof.Ball({5.6f, 1.4f, 0}, 1.6f, PAINT, 0);
    roof.Box({-5.6f, 0, 0}, {2.4f, 1.2f, 2.4f}, PAINT);
}

void Funnel(MeshBuilder mesh) {
    MeshBuilder oval = mesh.At({}, NO_ROTATION, {1.15f, 1, 1});
    oval.Lathe({}, {{3.3f, 0}, {3, 5.5f}}, RED, 10);
    oval.Lathe({}, {{3, 5.5f}, {2.9f, 8}}, PAINT, 10);
    oval.Lathe({}, {{2.9f, 8}, {2.8f, FUNNEL_HEIGHT}}, RED, 10);
    oval.Cylinder(UP * FUNNEL_HEIGHT, 2.1f, 0.4f, KEEL, 10);
}

Asset<Mesh> Cabin(int heightLevel) {
    MeshBuilder mesh;
    const float roof = RoofHeight(heightLevel);
    mesh.Box({0, DECK_HEIGHT, CABIN_Z}, {STOREY.x, roof - DECK_HEIGHT, STOREY.z}, PAINT);
    for (int storey = 0; storey <= heightLevel; ++storey) {
        // Storeys are counted down from the roof, so the spare 1 in RoofHeight ends up under the
        // lowest one.
        const float ceiling = roof - STOREY.y * float(storey);
        Windows(mesh.At({0, ceiling - 2.3f, CABIN_Z}), Flat(STOREY), {1.9f, 1.7f}, 3.6f);
        mesh.Box({0, ceiling - 0.4f, CABIN_Z}, {STOREY.x + 1.2f, 0.5f, STOREY.z + 1.2f}, ROOF);
    }
    Bridge(mesh.At({0, roof, -6.2f}));
    Funnel(mesh.At({0, roof, FUNNEL_Z}));
    OnBothSides(mesh, [](MeshBuilder side) {
        side.Ball({10.4f, DECK_HEIGHT + 3.6f, -12.5f}, {1.7f, 1.5f, 4}, Shade(LIFEBOAT, 0.8f), LIFEBOAT, 1);
    });
    return mesh.Finish();
}

Meshes BuildAll() {
    Meshes meshes{.stern = Stern(), .segment = Segment(), .bow = Bow(), .crane = Crane(), .plug = Plug(), .pad = Pad()};
    // The index is the height level, which AddCabins keeps as the order of its list.
    for (int level = 0; level < CABIN_COUNT; ++level) meshes.cabins[std::size_t(level)] = Cabin(level);
    return meshes;
}

}  // namespace

const Meshes& Models() {
    // The static holder is shared by all callers and takes BuildAll as its builder, so that meshes
    // are not made anew for each module.
    static RunLocal<Meshes> meshes{[] { return BuildAll(); }};
    return *meshes;
}

Vec3 FunnelTop(int heightLevel) {
    // Levels past the last cabin use the last one's height, 45.2 + 11 = 56.2. Negative levels are
    // not clamped.
    return {0, RoofHeight(std::min(heightLevel, CABIN_COUNT - 1)) + FUNNEL_HEIGHT, FUNNEL_Z};
}

}  // namespace content::hull
