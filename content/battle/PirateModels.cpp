/*
 * Models the pirates' ships, a broken wreck in two halves and a buoy, all from code. A hull is
 * lofted through rings of points made from one table of cross-sections, and castle, guns, masts
 * and sails are placed by shares of the ship's size or by plain measures. Helpers take a
 * MeshBuilder by value: a copy has its own placement but still adds to the caller's mesh. The
 * finished meshes sit in one stock, from which the functions at the end hand out references.
 */
#include "content/battle/PirateModels.h"

#include <array>

#include "engine/base/Rng.h"
#include "engine/base/RunLocal.h"
#include "engine/render/MeshBuilder.h"

namespace content {

using namespace engine;

namespace {

constexpr Color TAR = Rgb(0x33303F);
constexpr Color PLANKS = Rgb(0x54404A);
constexpr Color DECK = Rgb(0xC99A62);
constexpr Color SPAR = Rgb(0x7A5233);
constexpr Color GOLD = Rgb(0xF2B632);
constexpr Color BLOOD = Rgb(0xC8303C);
constexpr Color BLACK_SAIL = Rgb(0x383A4C);
constexpr Color BONE = Rgb(0xFFF8E8);

constexpr Vec3 SLOOP_SIZE{25, 8, 74};
constexpr Vec3 GALLEON_SIZE{34, 11, 108};
// The wreck has a size of its own, between the sloop and the galleon, and so serves for both.
constexpr Vec3 WRECK_SIZE{28, 9, 86};
constexpr float BULWARK = 2.2f;

/// A cross-section of the hull: where it lies from -1 astern to 1 ahead, with its shares of the beam and the height.
struct Station {
    float along, width, sheer;
};
// The order from stern to bow matters: hull segments join neighbours, and the wreck is cut by
// index.
constexpr std::array<Station, 7> STATIONS{{{-1, 0.7f, 1.15f},
                                           {-0.7f, 0.92f, 1.05f},
                                           {-0.3f, 1, 1},
                                           {0, 1, 1},
                                           {0.4f, 0.92f, 1.03f},
                                           {0.75f, 0.58f, 1.15f},
                                           {1, 0.06f, 1.35f}}};
// The index of the station at 0 along the ship. Both halves of the wreck include it, so they break
// at the same section.
constexpr std::size_t MIDSHIPS = 3;

/// The hull's outline at a share of its height, where it has `fullness` of its size at the rail.
std::vector<Vec3> Strake(std::span<const Station> stations, Vec3 size, float level, Vec2 fullness, float lift = 0) {
    // The ring runs up one side from stern to bow, then back down the other as a mirror image, so
    // 7 stations give 14 points. At the sloop's rail the first is 0.7 * 25 / 2 = 8.75 out, 1.15 *
    // 8 + 2.2 = 11.4 up and 37 astern. The lift is added after the scaling, so it is the same on
    // each ship.
    std::vector<Vec3> ring;
    for (const auto& [along, width, sheer] : stations)
        ring.push_back(Vec3(width * fullness.x / 2, level * sheer, along * fullness.y / 2) * size + UP * lift);
    for (std::size_t i = stations.size(); i-- > 0;) ring.push_back(ring[i] * Vec3(-1, 1, 1));
    return ring;
}

void AddHull(MeshBuilder mesh, Vec3 size, Color band, std::span<const Station> stations = STATIONS) {
    // All six rings come from the same stations, so their points pair up when lofted. The surface
    // climbs from keel to rail, crosses the rail and drops to the deck. The deck shares its
    // outline with the inner rail, which makes the inside of the bulwark upright.
    const auto keel = Strake(stations, size, -0.5f, {0.62f, 0.84f});
    const auto wale = Strake(stations, size, 0.5f, {0.96f, 0.95f});
    const auto sheer = Strake(stations, size, 0.85f, {1, 0.98f});
    const auto rail = Strake(stations, size, 1, {1, 1}, BULWARK);
    const auto railInside = Strake(stations, size, 1, {0.87f, 0.95f}, BULWARK);
    const auto deck = Strake(stations, size, 1, {0.87f, 0.95f});
    mesh.Loft(keel, wale, TAR, TAR).Loft(wale, sheer, band, band).Loft(sheer, rail, PLANKS, PLANKS);
    mesh.Loft(rail, railInside, band, band).Loft(railInside, deck, SPAR, SPAR);

    constexpr int PLANK_COUNT = 6;
    // Only the first half of the ring is used here, as the planks reach the other side by their
    // factors.
    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
        for (int plank = 0; plank < PLANK_COUNT; ++plank) {
            // The factors scale the half beam: of six planks the first runs from -1 to -0.67 and
            // the last ends at 1. Planks therefore narrow with the hull towards the bow.
            const Vec3 left{2.f * float(plank) / PLANK_COUNT - 1, 1, 1};
            const Vec3 right = left + RIGHT * (2.f / PLANK_COUNT);
            mesh.Quad(deck[i] * left, deck[i + 1] * left, deck[i + 1] * right, deck[i] * right,
                      Shade(DECK, plank % 2 ? 1 : 0.93f));
        }
    }
}

/// A skull and crossbones in the XY plane, 1 across and the same from both sides.
void AddSkull(MeshBuilder mesh) {
    for (const float side : {-1.f, 1.f}) {
        mesh.Beam({-0.5f, -0.32f + 0.2f * side, 0}, {0.5f, -0.32f - 0.2f * side, 0}, 0.11f, BONE);
        // The eyes are deeper than the head, 0.125 against 0.09, so they stand out on both of its
        // faces.
        mesh.Ball({0.13f * side, 0.17f, 0}, {0.085f, 0.1f, 0.125f}, TAR, TAR, 0);
    }
    mesh.Ball({0, 0.2f, 0}, {0.33f, 0.31f, 0.09f}, BONE, BONE, 1);
    mesh.Closed().Box({0, -0.2f, 0}, {0.3f, 0.2f, 0.13f}, BONE);
}

void AddCloth(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    // The same corners in both orders, so that the cloth has a face towards each side.
    mesh.Quad(a, b, c, d, color).Quad(d, c, b, a, color);
}

// Sails are often written as bare lists, so the order of the fields matters. Left out, the stripe
// takes the sail's colour and the sail is plain.
struct Sail {
    float yardHeight;
    Vec2 size;
    Color color;
    Color stripe = color;
    bool hasSkull = false;
};

/// It hangs from its yard and bellies forward.
void AddSail(MeshBuilder mesh, const Sail& sail) {
    constexpr int COLUMNS = 5, ROWS = 3;
    const float belly = sail.size.y * 0.26f;
    // The cloth is 0.88 of its width at the yard and full at the foot. Its bulge is greatest at
    // 0.625 of the way down and drops to 55 percent at the side edges. For a sail 27 high the
    // belly is about 7.
    const auto point = [&](int column, int row) {
        const float across = 2.f * float(column) / COLUMNS - 1, down = float(row) / ROWS;
        return Vec3(across * sail.size.x * (0.44f + 0.06f * down), sail.yardHeight - down * sail.size.y,
                    1 + belly * std::sin(down * 0.8f * PI) * (1 - 0.45f * across * across));
    };
    // With five columns the stripes fall on the second and the fourth, so both edges keep the
    // sail's main colour.
    for (int column = 0; column < COLUMNS; ++column) {
        for (int row = 0; row < ROWS; ++row)
            AddCloth(mesh, point(column, row), point(column + 1, row), point(column + 1, row + 1),
                     point(column, row + 1), column % 2 ? sail.stripe : sail.color);
    }
    mesh.Beam({-sail.size.x / 2, sail.yardHeight, 1}, {sail.size.x / 2, sail.yardHeight, 1}, 1.1f, SPAR);
    // The cloth is made of flat pieces, so the skull is set to the piece and not to the curve: at
    // 0.52 down, the middle column stands about 0.87 of the belly forward.
    if (sail.hasSkull)
        AddSkull(mesh.At({0, sail.yardHeight - sail.size.y * 0.52f, 1 + belly * 0.86f}, NO_ROTATION,
                         Vec3(0.62f, 0.62f, 1.1f) * sail.size.y));
}

void AddPennant(MeshBuilder mesh, Color color) {
    // The pennant streams astern and to one side in two tapering pieces, the far one darker.
    AddCloth(mesh, {0, 0, 0}, {0, -4, 0}, {-4, -3.6f, -4}, {-4, -0.8f, -4}, color);
    AddCloth(mesh, {-4, -0.8f, -4}, {-4, -3.6f, -4}, {-10, -2.6f, -6}, {-10, -2.2f, -6}, Shade(color, 0.85f));
}

void AddMast(MeshBuilder mesh, float along, float height, std::initializer_list<Sail> sails, Color pennant) {
    // Braced round, so that the sails are seldom seen edge on.
    MeshBuilder mast = mesh.At({0, 0, along}, 18);
    // The mast starts at the ship's origin, inside the hull, so its height and those of the yards
    // are not counted from the deck.
    mast.Lathe({}, {{1.2f, 0}, {0.6f, height}}, SPAR, 6);
    mast.Lathe({0, height - 8, 0}, {{1.5f, 0}, {2.5f, 2.4f}}, PLANKS, 6).Ball({0, height, 0}, 1, GOLD, 0);
    AddPennant(mast.At({0, height - 0.8f, 0}), pennant);
    for (const Sail& sail : sails) AddSail(mast, sail);
}

/// A fore-and-aft sail behind a mast, which is what shows of the rig from abeam.
void AddSpanker(MeshBuilder mesh, Vec3 tack, Vec2 size, Color color) {
    // The clew and the peak lean 4 to one side, so the sail is not a bare line from ahead. The
    // cloth below takes its corners in order round the edge.
    const Vec3 clew = tack + Vec3(-4, 2, -size.x), throat = tack + UP * (size.y * 0.75f);
    const Vec3 peak = tack + Vec3(-4, size.y, -size.x * 0.7f);
    AddCloth(mesh, tack, throat, peak, clew, color);
    mesh.Beam(tack, clew, 1, SPAR).Beam(throat, peak, 0.9f, SPAR);
}

void AddSternCastle(MeshBuilder mesh, Vec3 ship, float height, Color trim) {
    const Vec3 size{ship.x * 0.74f, height, ship.z * 0.2f};
    // The castle is a fifth of the ship's length, centred 0.395 astern. It ends at 0.495, just
    // inside the stern at 0.5.
    MeshBuilder castle = mesh.At({0, ship.y, -ship.z * 0.395f});
    castle.Box({}, size, PLANKS).Box(UP * height, {size.x + 1.6f, 1.1f, size.z + 1.6f}, trim);
    // Narrower than the trim but 0.15 taller, so the planking shows on top with the trim as its
    // border.
    castle.Box(UP * height, {size.x - 0.8f, 1.25f, size.z - 0.8f}, DECK);
    for (const float at : {-0.28f, 0.f, 0.28f}) {
        // Each box runs right through the castle and shows 0.15 beyond either wall, so one box
        // makes two windows.
        castle.Box({at * size.x, height - 3.6f, 0}, {2.2f, 2.4f, size.z + 0.3f}, GOLD);
        castle.Box({0, height - 3.6f, at * size.z}, {size.x + 0.3f, 2.4f, 2}, GOLD);
    }
    for (const float side : {-0.45f, 0.45f}) {
        const Vec3 post{side * size.x, height + 1, -size.z / 2};
        castle.Cylinder(post, 0.4f, 2.6f, TAR, 4).Ball(post + UP * 3.5f, 1.3f, GOLD, 0);
    }
}

void AddBroadside(MeshBuilder mesh, Vec3 ship, std::initializer_list<float> places) {
    for (const float along : places) {
        // Places are shares of half the ship's length, and each gives a gun on either side. On the
        // sloop -0.25 lies 9.25 astern of the middle. The muzzles reach 1.8 beyond the widest
        // beam.
        const Vec3 port{ship.x / 2 + 1.8f, ship.y * 0.95f, along * ship.z / 2};
        mesh.Beam(port * Vec3(-1, 1, 1), port * Vec3(-0.75f, 1, 1), 1.9f, TAR);
        mesh.Beam(port, port * Vec3(0.75f, 1, 1), 1.9f, TAR);
    }
}

void AddBowsprit(MeshBuilder mesh, Vec3 ship) {
    // The 1.35 repeats the height of the foremost station, so the two have to change together.
    const Vec3 stem{0, ship.y * 1.35f + BULWARK, ship.z / 2};
    mesh.Beam(stem + Vec3(0, -1.5f, -5), stem + Vec3(0, 3, 10), 1.2f, SPAR).Ball(stem - UP * 2.f, 1.9f, GOLD, 0);
}

void AddBarrel(MeshBuilder mesh, Vec3 base) {
    mesh.Lathe(base, {{1.6f, 0}, {2.1f, 2.1f}, {1.6f, 4.2f}}, Rgb(0x9A6235), 7);
    mesh.Cylinder(base + UP * 1.7f, 2.15f, 0.8f, TAR, 7);
}

// The loot is a mesh apart from the ship, so it can be shown or hidden by itself. It lies just
// ahead of the stern castle, whose front is at 0.295 of the length.
Asset<Mesh> BuildPlunder(Vec3 ship) {
    MeshBuilder mesh;
    MeshBuilder deck = mesh.At({0, ship.y, -ship.z * 0.21f});
    AddBarrel(deck, {ship.x * 0.28f, 0, -1});
    AddBarrel(deck, {ship.x * 0.26f, 0, 3.5f});
    deck.At({-ship.x * 0.24f, 0, 1}, 20).Box({}, {4.6f, 3, 6}, SPAR).Ball(UP * 3.f, {2, 1.4f, 2.7f}, GOLD, GOLD, 0);
    return mesh.Finish();
}

PirateModel Finish(const MeshBuilder& ship, Vec3 size, float mastHeight) {
    // On the sloop the gun's mount comes to about 8.5 up and 20 ahead of the middle.
    return {.size = size,
            .gunMount = {0, size.y * 1.06f, size.z * 0.27f},
            .mastHeight = mastHeight,
            .ship = ship.Finish(),
            .plunder = BuildPlunder(size)};
}

PirateModel BuildSloop() {
    constexpr float MAST = 54;
    MeshBuilder mesh;
    AddHull(mesh, SLOOP_SIZE, BLOOD);
    AddSternCastle(mesh, SLOOP_SIZE, 6, BLOOD);
    AddBroadside(mesh, SLOOP_SIZE, {-0.25f, 0.15f});
    AddBowsprit(mesh, SLOOP_SIZE);
    AddMast(mesh, -3, MAST, {{.yardHeight = 44, .size = {39, 27}, .color = BLACK_SAIL, .hasSkull = true}}, BLOOD);
    AddSpanker(mesh, {0, 19, -4}, {25, 26}, BLOOD);
    return Finish(mesh, SLOOP_SIZE, MAST);
}

PirateModel BuildGalleon() {
    constexpr float MAST = 76;
    MeshBuilder mesh;
    AddHull(mesh, GALLEON_SIZE, GOLD);
    AddSternCastle(mesh, GALLEON_SIZE, 10, GOLD);
    AddBroadside(mesh, GALLEON_SIZE, {-0.42f, -0.2f, 0.02f, 0.24f});
    AddBowsprit(mesh, GALLEON_SIZE);
    // The taller of the two masts, and the one whose height the model reports.
    AddMast(mesh, 4, MAST,
            {{.yardHeight = 50, .size = {50, 30}, .color = BLOOD, .hasSkull = true}, {66, {34, 13}, BLOOD, BLACK_SAIL}},
            BLACK_SAIL);
    AddMast(mesh, -27, 60, {{50, {38, 22}, BLOOD, BLACK_SAIL}}, BLACK_SAIL);
    AddSpanker(mesh, {0, 26, -28}, {27, 27}, BLACK_SAIL);
    return Finish(mesh, GALLEON_SIZE, MAST);
}

/// Ribs and planks that stick out of a break amidships, in the given direction along the ship.
void AddSplinters(MeshBuilder mesh, float direction) {
    // A fixed seed for each direction keeps the splinters the same from run to run, while the two
    // halves differ.
    Rng shape(direction > 0 ? 1 : 2);
    // Seven splinters, from -0.42 to 0.42. The limit lies a little beyond the last, so that
    // rounding in the sum cannot drop it.
    for (float across = -0.42f; across < 0.45f; across += 0.14f) {
        // The root lies 1 inside its half of the hull, and the splinter reaches out through the
        // break from there.
        const Vec3 root{across * WRECK_SIZE.x, WRECK_SIZE.y * shape.Range(0.6f, 1.1f), -direction};
        mesh.Beam(root, root + Vec3(0, shape.Range(-1.f, 3.f), direction * shape.Range(3.f, 7.f)), 1.8f, DECK);
    }
}

Asset<Mesh> BuildWreckBow() {
    MeshBuilder mesh;
    // Stations 3 to 6, the forward half. The stern takes 0 to 3.
    AddHull(mesh, WRECK_SIZE, BLOOD, std::span(STATIONS).subspan(MIDSHIPS));
    AddBowsprit(mesh, WRECK_SIZE);
    // The bow's break faces astern, hence the negative direction.
    AddSplinters(mesh, -1);
    return mesh.Finish();
}

Asset<Mesh> BuildWreckStern() {
    MeshBuilder mesh;
    AddHull(mesh, WRECK_SIZE, BLOOD, std::span(STATIONS).first(MIDSHIPS + 1));
    AddSternCastle(mesh, WRECK_SIZE, 7, BLOOD);
    AddSplinters(mesh, 1);
    // The stump of the rig is shorter than on a sound ship and leans over to one side.
    AddMast(mesh.At({0, 0, -8}, Euler(-8, 0, 22)), 0, 44, {{34, {26, 12}, BLACK_SAIL}}, BLOOD);
    return mesh.Finish();
}

Asset<Mesh> BuildBuoy() {
    MeshBuilder mesh;
    mesh.Lathe(-UP, {{5, 0}, {6.5f, 2.5f}, {5, 5}}, BLOOD).Lathe(UP * 4.f, {{4, 0}, {1.5f, 5}}, BONE);
    mesh.Cylinder({}, 0.7f, 30, SPAR, 5).Ball(UP * 30.f, 1.2f, GOLD, 0);
    // The flag hangs from just under the top of the pole, and the skull sits at half its width of
    // 17.
    AddCloth(mesh, {0, 29, 0}, {17, 28, 0}, {17, 15, 0}, {0, 16, 0}, BLACK_SAIL);
    AddSkull(mesh.At({8.5f, 22.3f, 0}, 0, 10));
    return mesh.Finish();
}

struct Stock {
    // The order must follow PirateKind, as ModelOf uses its value for the index.
    std::array<PirateModel, 2> ships{BuildSloop(), BuildGalleon()};
    Asset<Mesh> wreckBow = BuildWreckBow(), wreckStern = BuildWreckStern(), buoy = BuildBuoy();
};

// The stock belongs to the run, so the references handed out below should not be kept beyond it.
RunLocal<Stock> stock;

}  // namespace

const PirateModel& ModelOf(PirateKind kind) {
    return stock->ships.at(std::size_t(kind));
}

const Asset<Mesh>& PirateWreckBow() {
    return stock->wreckBow;
}

const Asset<Mesh>& PirateWreckStern() {
    return stock->wreckStern;
}

const Asset<Mesh>& PirateBuoy() {
    return stock->buoy;
}

}  // namespace content
