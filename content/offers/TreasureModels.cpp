/*
 * Builds the meshes of the floating treasures and the tanker from simple solids, in code. Chest
 * and Lid give a shape that three sets of colours turn into the wooden, golden and rescue kinds,
 * and CoinHeap fills both chests and gift boxes. A chest's body is centred on its origin, while
 * its lid is modelled around the hinge, so that turning the lid about its own origin opens it.
 * Faces that would share a plane are set apart by small offsets such as 0.1, without which they
 * would flicker.
 */
#include "content/offers/TreasureModels.h"

#include "content/Palette.h"

namespace content::treasure {

using namespace engine;

namespace {

// DEPTH is twice the hinge's z, so the hinge runs along the back edge of a body centred on the
// origin, and the front is at -DEPTH / 2.
constexpr float WIDTH = 46, DEPTH = 2 * HINGE.z, FLOOR = 3;
constexpr Color COIN = Rgb(0xFFD84D), WRAPPING = Rgb(0xF2548B);

struct Finish {
    Color panels, bands, lock;
};
constexpr Finish WOODEN{Rgb(0xA85F32), Rgb(0xF2C14E), Rgb(0x4A3A33)};
constexpr Finish GOLDEN{Rgb(0xFFC420), Rgb(0xFFF0A8), Rgb(0xF0385A)};
constexpr Finish RESCUE{Rgb(0x3E5FC4), palette::SNOW, palette::GOLD};

void CoinHeap(MeshBuilder mesh, Vec2 size) {
    mesh.Taper({}, AtHeight(size, 3), size * 0.45f, Shade(COIN, 0.92f));
    for (int coin = 0; coin < 9; ++coin) {
        // Steps of 137.5 degrees with a radius growing as the square root spread the coins evenly
        // without rows. Coin 0 lies in the middle, coin 4 at 0.25 of the size and coin 8 at about
        // 0.35. Each lies 0.2 lower than the one before, following the mound's slope.
        const Vec2 at = Flat(Euler(0, 137.5f * float(coin), 0) * FORWARD) * size * 0.125f * std::sqrt(float(coin));
        mesh.At(AtHeight(at, 3.4f - 0.2f * float(coin)), Euler(14, 80.f * float(coin), 0))
            .Cylinder({}, 3.4f, 1, Shade(COIN, 1.12f));
    }
}

void Chest(MeshBuilder& mesh, const Finish& finish) {
    constexpr float HEIGHT = HINGE.y - FLOOR;
    // The panels stop 0.5 under the hinge's height, while the upper band reaches it exactly and
    // forms the rim. The dark patch lies 0.1 above that rim, and the coins stand on it.
    mesh.Box(UP * FLOOR, {WIDTH, HEIGHT - 0.5f, DEPTH}, finish.panels);
    for (const float y : {FLOOR, HINGE.y - 3}) mesh.Box(UP * y, {WIDTH + 2, 3, DEPTH + 2}, finish.bands);
    for (const float x : {-14.f, 14.f}) mesh.Box({x, FLOOR, 0}, {5, HEIGHT - 1, DEPTH + 1.5f}, finish.bands);
    for (const float y : {10.f, 14.5f})
        mesh.Plate({0, y, -DEPTH / 2 - 0.1f}, {WIDTH, 0.7f}, Shade(finish.panels, 0.7f));
    mesh.Box({0, 12, -DEPTH / 2 - 1}, {10, 9, 2}, finish.bands).Ball({0, 16.5f, -DEPTH / 2 - 2}, 3, finish.lock, 0);
    mesh.Patch(UP * (HINGE.y + 0.1f), {WIDTH - 3, DEPTH - 3}, Shade(finish.panels, 0.5f));
    CoinHeap(mesh.At(UP * HINGE.y), {WIDTH - 6, DEPTH - 6});
}

void Lid(MeshBuilder& mesh, const Finish& finish) {
    // Draws one slice of the lid as two tapers, where `grown` swells a band beyond the panels. At
    // 0 the pieces span 0 to 7 and 7 to 11.5; at 2 they span -0.5 to 7.5 and 7.5 to 12.5, so they
    // still meet.
    const auto vault = [&](float x, float width, float grown, Color color) {
        const float depth = DEPTH + grown;
        mesh.Closed()
            .Taper({x, -grown / 4, -HINGE.z}, {width, 7 + grown / 2, depth}, {width, 0.8f * depth}, color)
            .Taper({x, 7 + grown / 4, -HINGE.z}, {width, 4.5f + grown / 4, 0.8f * depth}, {width, 0.35f * depth},
                   color);
    };
    vault(0, WIDTH, 0, finish.panels);
    // The inner bands, 5 wide at 14 either side, carry on the strips of Chest. The outer ones at
    // 23 are 2 wide and end at 24, flush with its bands.
    for (const float x : {-WIDTH / 2, -14.f, 14.f, WIDTH / 2}) vault(x, std::abs(x) > 14 ? 2 : 5, 2, finish.bands);
}

void TankerHull(MeshBuilder& mesh) {
    const auto outline = [](float inset) {
        const Vec2 half = TANKER_SIZE / 2.f - inset;
        std::vector<Vec2> points{{0.7f * half.x, -half.y},
                                 {half.x, 12 - half.y},
                                 {half.x, half.y - 42},
                                 {0.7f * half.x, half.y - 16},
                                 {0, half.y}};
        // Mirrors points 3 down to 0 to the other side. The bow, point 4, lies on the middle line
        // and is left out so that it does not occur twice, which makes 9 points in order round the
        // hull.
        for (int i = 3; i >= 0; --i) points.emplace_back(points[i] * Vec2(-1, 1));
        return points;
    };
    mesh.Prism(outline(1), -1, 4, palette::HULL_RED, palette::HULL_RED);
    mesh.Prism(outline(0), 4, TANKER_DECK, Rgb(0x27496D), palette::SNOW);
    mesh.Polygon(outline(2.5f), TANKER_DECK + 0.1f, Rgb(0x4FAE7C));
}

void TankerBridge(MeshBuilder mesh) {
    mesh.BevelBox({}, {34, 14, 28}, 1.5f, palette::SNOW).Box({0, 14, 4}, {38, 2, 18}, palette::SNOW);
    mesh.Box({0, 16, 4}, {28, 5, 14}, Rgb(0x3E7FB8)).Box({0, 21, 4}, {31, 2, 17}, palette::SNOW);
    mesh.Beam({0, 23, 6}, {0, 35, 6}, 1.2f, palette::STEEL).Beam({-6, 31, 6}, {6, 31, 6}, 1, palette::STEEL);
    mesh.Cylinder({0, 14, -9}, 4.6f, 13, palette::ORANGE).Cylinder({0, 27, -9}, 4.8f, 3, palette::INK);
    // The same row of five windows is turned to the front and the back, 0.1 off walls that stand
    // 14 from the middle.
    for (const float heading : {0.f, 180.f}) {
        for (int window = -2; window <= 2; ++window)
            mesh.At({}, heading).Plate({6.f * float(window), 8, -14.1f}, {3.4f, 3.4f}, Rgb(0x3E7FB8));
    }
}

}  // namespace

void Raft(MeshBuilder& mesh) {
    for (int log = -3; log <= 3; ++log) {
        const float length = log % 2 ? 66 : 72;
        // A cylinder stands upright from its base, so it is laid along x and moved by half its
        // length to centre it. Odd logs are shorter and darker; for -3 the remainder is -1, which
        // still counts as odd.
        mesh.At({length / 2, 0, 7.f * float(log)}, Euler(0, 0, 90))
            .Closed()
            .Cylinder({}, 3.8f, length, Shade(palette::WOOD, log % 2 ? 1.2f : 1.36f), 6);
    }
    for (const float x : {-29.f, 29.f}) mesh.Box({x, 0, 0}, {2, 4.2f, 51}, palette::SAND);
}

void Foam(MeshBuilder& mesh) {
    mesh.SoftPatch(UP * 0.3f, {88, 66}, 7, WithAlpha(palette::FOAM, 0.75f));
}

void WoodenChest(MeshBuilder& mesh) {
    Chest(mesh, WOODEN);
}

void WoodenLid(MeshBuilder& mesh) {
    Lid(mesh, WOODEN);
}

void GoldenChest(MeshBuilder& mesh) {
    Chest(mesh, GOLDEN);
}

void GoldenLid(MeshBuilder& mesh) {
    Lid(mesh, GOLDEN);
    mesh.Ball({0, 12, -HINGE.z}, 4.5f, GOLDEN.lock, 0);
}

void RescueBox(MeshBuilder& mesh) {
    Chest(mesh, RESCUE);
    for (const float x : {-29.f, 29.f}) mesh.Ball({x, 2, 0}, {8, 8, 24}, palette::RED, palette::ORANGE);
}

void RescueLid(MeshBuilder& mesh) {
    Lid(mesh, RESCUE);
}

void GiftBox(MeshBuilder& mesh) {
    constexpr int SEGMENTS = 12;
    for (int i = 0; i < SEGMENTS; ++i) {
        // Twelve pieces, 30 degrees apart, form the float, with every third one red. At the outer
        // face, 29 from the middle, a closed ring needs pieces about 15.5 wide, so 17 makes them
        // overlap.
        mesh.At({}, 360.f * float(i) / SEGMENTS)
            .BevelBox({0, -1, 24}, {17, 8, 10}, 2, i % 3 ? palette::SNOW : palette::RED);
    }
    mesh.Box({}, {30, GIFT_TOP - 0.3f, 30}, WRAPPING);
    // The ribbons stand out 0.3 from the sides but end 0.2 below the top of the box, so they show
    // on the sides only.
    for (const float heading : {0.f, 90.f}) mesh.At({}, heading).Box({}, {7, GIFT_TOP - 0.5f, 30.6f}, palette::GOLD);
    CoinHeap(mesh.At(UP * (GIFT_TOP - 0.2f)), Vec2(26));
}

void GiftLid(MeshBuilder& mesh) {
    // The lid reaches 2 below its origin and is 4 wider than the box, so it closes over the rim.
    // Its ribbons rise 0.3 above it.
    mesh.Closed().Box(UP * -2.f, {34, 7, 34}, Shade(WRAPPING, 1.1f));
    for (const float heading : {0.f, 90.f}) mesh.At({}, heading).Box(UP * -2.f, {7, 7.3f, 34.6f}, palette::GOLD);
    for (const float side : {-1.f, 1.f}) {
        mesh.At({8 * side, 10.5f, 0}, Euler(0, 0, 30 * side)).Ball({}, {8.5f, 4.5f, 5}, palette::ORANGE, palette::GOLD);
    }
    mesh.Ball(UP * 7.5f, 3.6f, palette::GOLD);
}

void Tanker(MeshBuilder& mesh) {
    TankerHull(mesh);
    // Heights from here on count from the deck. Tanker.cpp sets its smoke and hatch by the funnel
    // and the middle tank drawn below.
    MeshBuilder deck = mesh.At(UP * TANKER_DECK);
    TankerBridge(deck.At(FORWARD * -70.f));
    for (const float z : {-32.f, 4.f, 40.f}) {
        deck.Cylinder({0, 0, z}, 16.5f, 4, palette::ORANGE, 12)
            .Ball({0, 5, z}, {15.5f, 14, 15.5f}, Rgb(0xC9D6E0), palette::SNOW);
        deck.Cylinder({0, 18, z}, 3.5f, 3, palette::ORANGE);
    }
    // The pipe starts at z = -56, the front wall of the bridge (-70 + 14), and runs through the
    // caps of all three tanks.
    deck.Beam({0, 20.5f, -56}, {0, 20.5f, 40}, 1.8f, palette::GOLD);
    for (const float x : {-18.5f, 18.5f}) deck.Beam({x, 1.5f, -54}, {x, 1.5f, 52}, 1.6f, palette::GOLD);
    deck.Cylinder({0, 0, 72}, 4, 3, palette::STEEL).Beam({0, 0, 72}, {0, 22, 72}, 1.4f, palette::SNOW);
}

}  // namespace content::treasure
