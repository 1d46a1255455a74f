/*
 * Models the decks, towers, tanks, pumps and belts of the oil plants out of simple solids, at
 * fixed sizes except for the rig. Static helpers draw railings, banded chimneys, columns and
 * window rows for the larger models. Moving or running parts, the pump's beam and the belt's
 * surface, have functions apart from their frames and meet them through constants in the header,
 * such as PUMP_PIVOT and BELT_HEIGHT. Changing such a constant moves both halves together.
 */
#include "content/production/OilModels.h"

#include "content/Palette.h"

namespace content::oil {

using namespace engine;
using palette::GOLD;
using palette::HULL_RED;
using palette::ORANGE;
using palette::STEEL;

namespace {

constexpr Color DECK = Rgb(0xCBD2D6), DARK = Rgb(0x3B4A5C), SILVER = Rgb(0xE9EEF2), GLASS = Rgb(0x6FC3EC);
constexpr Color TEAL = Rgb(0x2FB3A6);

// Centred on the origin along X, with a post at both ends: a length of 100 gives 4 spans and posts
// at -50, -25, 0, 25 and 50. The length must be at least 24, since the number of spans is divided
// by.
void Railing(MeshBuilder mesh, float length) {
    const int spans = int(length / 24);
    for (int post = 0; post <= spans; ++post)
        mesh.Box({length * (float(post) / float(spans) - 0.5f), 0, 0}, {1, 6, 1}, GOLD);
    mesh.Box({0, 5.4f, 0}, {length, 1, 1}, GOLD);
}

/// A cylinder in bands of two colours.
void Banded(MeshBuilder& mesh, Vec3 base, float radius, float height, int bands, Color first, Color second) {
    // The height is shared out evenly, and an odd number of bands ends in the colour it began
    // with.
    const float band = height / float(bands);
    for (int i = 0; i < bands; ++i) mesh.Cylinder(base + UP * band * float(i), radius, band, i % 2 ? second : first);
}

void Column(MeshBuilder& mesh, Vec3 base, float radius, float height) {
    mesh.Lathe(base, {{radius, 0}, {radius, height}, {radius * 0.6f, height + 4}, {0, height + 5}}, SILVER, 10);
    // The first ring is level with the ridge of the plant's roof (24 + 10). A column of 84 gets
    // rings at 34, 51 and 68, one of 64 only the first two.
    for (float y = 34; y < height; y += 17) mesh.Cylinder(base + UP * y, radius + 2.4f, 1.6f, ORANGE, 10);
    mesh.Box(base - FORWARD * (radius + 1), {1.6f, height, 1.6f}, STEEL);
}

void Windows(MeshBuilder& mesh, Vec3 middle, int count, float pitch) {
    for (int i = 0; i < count; ++i) {
        // Centres the row on `middle`: 4 windows at a pitch of 9.5 sit at -14.25, -4.75, 4.75 and
        // 14.25.
        mesh.Plate(middle + RIGHT * pitch * (float(i) - float(count - 1) / 2), {pitch * 0.62f, 5}, GLASS);
    }
}

}  // namespace

void Rig(MeshBuilder mesh, Vec2 size, float height) {
    // The hull ends 0.1 below `height`, so the deck patch lies just clear of it and the two don't
    // flicker.
    mesh.Box(UP * (height - 4.5f), AtHeight(size, 4.4f), HULL_RED).Patch(UP * height, size - 5.f, DECK);
    // The legs stand in one row along the front edge. A deck 280 wide gets 5 of them, 66 apart
    // from -132 to 132. The width must be at least 70, so that there are two legs and a gap to
    // divide by.
    const int legs = int(size.x / 70) + 1;
    for (int leg = 0; leg < legs; ++leg) {
        const float x = (size.x - 16) * (float(leg) / float(legs - 1) - 0.5f);
        const Vec3 foot{x, 0, 2 - size.y / 2};
        mesh.Ring(foot + UP * 0.7f, 0, 12, palette::FOAM, palette::FOAM, 9).Cylinder(foot, 7.5f, height + 1.5f, GOLD);
        mesh.Cylinder(foot + UP * height, 4, 3.5f, DARK, 6);
    }
    for (float x = 40 - size.x / 2; x < size.x / 2; x += 40) {
        mesh.Patch({x, height + 0.05f, 0}, {0.7f, size.y - 6}, Shade(DECK, 0.92f));
    }
    // Rails go along the back and both sides; the front stays open.
    Railing(mesh.At({0, height, size.y / 2 - 2}), size.x - 4);
    for (const float side : {-1.f, 1.f}) Railing(mesh.At({side * (size.x / 2 - 2), height, 0}, 90), size.y - 4);
}

Vec3 Derrick(MeshBuilder mesh) {
    constexpr int STOREYS = 5;
    constexpr float FLOOR = 9, STOREY = 19;
    mesh.BevelBox({}, {44, FLOOR, 44}, 2, STEEL).Cylinder(UP * FLOOR, 1.4f, 80, DARK, 5);
    // A corner of the south face, where side is -1 for west and 1 for east. The half width shrinks
    // from 17 at the floor to 4 at the top, 2.6 with each storey.
    const auto corner = [](int storey, float side) {
        const float half = Lerp(17.f, 4.f, float(storey) / STOREYS);
        return Vec3(side * half, FLOOR + STOREY * float(storey), -half);
    };
    for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
        MeshBuilder face = mesh.At({}, turn);
        for (int storey = 0; storey < STOREYS; ++storey) {
            const Color paint = storey % 2 ? WHITE : HULL_RED;
            const float lean = storey % 2 ? 1 : -1;
            // A face draws only its own east leg; the quarter turns supply the others, so no leg
            // is built twice. The brace changes direction with each storey and starts where the
            // last one ended, making one zigzag.
            face.Beam(corner(storey, 1), corner(storey + 1, 1), 2.6f, paint)
                .Beam(corner(storey + 1, -1), corner(storey + 1, 1), 1.6f, paint)
                .Beam(corner(storey, lean), corner(storey + 1, -lean), 1.3f, paint);
        }
    }
    const Vec3 crown = UP * (FLOOR + STOREY * STOREYS);
    mesh.Box(crown, {15, 2, 15}, GOLD).BevelBox(crown + UP * 2.f, {8, 7, 8}, 1.5f, DARK);
    return {40, 46, 40};
}

Vec3 CrewQuarters(MeshBuilder mesh) {
    mesh.BevelBox({}, {44, 24, 30}, 1.5f, WHITE).Box(UP * 11.f, {45, 1.6f, 31}, palette::BLUE);
    for (const float y : {6.f, 17.5f}) Windows(mesh, {0, y, -15.2f}, 4, 9.5f);
    const Vec3 pad{0, 24, 4};
    mesh.Cylinder(pad, 21, 2, TEAL).Ring(pad + UP * 2.1f, 15, 17, GOLD, GOLD, 16);
    // This bar and the two strips below form the H of the landing pad, 0.1 above its surface.
    mesh.Patch(pad + UP * 2.1f, {10, 2.6f}, WHITE);
    for (const float x : {-5.f, 5.f}) mesh.Patch(pad + Vec3(x, 2.1f, 0), {2.6f, 16}, WHITE);
    return {44, 26, 32};
}

Vec3 Tank(MeshBuilder mesh, Color band) {
    mesh.Cylinder({}, 20, 2, STEEL, 14)
        .Lathe({}, {{18, 2}, {18, 14}}, SILVER, 14)
        .Cylinder(UP * 14.f, 18.3f, 7, band, 14);
    mesh.Lathe({}, {{18, 21}, {18, 27}, {5, 31}}, SILVER, 14).Cylinder(UP * 31.f, 3, 2, STEEL, 6);
    mesh.Beam({-13, 0, -16}, {6, 27, -18.5f}, 2.2f, GOLD);
    return {34, 28, 34};
}

Vec3 GasSphere(MeshBuilder mesh) {
    // The legs end at 22 inside the sphere, which is centred at 23 with radius 18, so their tops
    // don't show.
    for (int leg = 0; leg < 6; ++leg) mesh.At({}, 60.f * float(leg)).Box({0, 0, 16}, {2.4f, 22, 2.4f}, STEEL);
    mesh.Ball(UP * 23.f, Vec3(18), Shade(SILVER, 0.9f), WHITE).Cylinder(UP * 21.f, 18.6f, 3, TEAL, 12);
    mesh.Cylinder(UP * 40.f, 4, 2.4f, ORANGE, 6);
    return {30, 34, 30};
}

Vec3 PumpFrame(MeshBuilder mesh) {
    mesh.Box({}, {58, 3, 18}, STEEL).BevelBox({-20, 3, 0}, {13, 10, 11}, 1.5f, TEAL);
    for (const float z : {-6.f, 6.f}) {
        // Dividing z by 3 brings the feet, 12 apart, together to 4 apart at the pivot.
        for (const float x : {-9.f, 9.f}) mesh.Beam({x, 3, z}, PUMP_PIVOT + Vec3(0, 0, z / 3), 2.2f, DARK);
    }
    mesh.Cylinder({27, 3, 0}, 4, 7, HULL_RED).Cylinder({27, 10, 0}, 0.8f, 16, SILVER, 4);
    return {50, 20, 14};
}

void PumpBeam(MeshBuilder& mesh) {
    MeshBuilder solid = mesh.Closed();
    solid.Box({0, -2, 0}, {50, 4.6f, 4}, GOLD).BevelBox({-23, -8, 0}, {10, 12, 8}, 1.5f, DARK);
    constexpr std::array<Vec2, 5> HEAD{{{19, 5}, {25, 8}, {29, 3}, {30, -5}, {26, -13}}};
    // The head is drawn as a flat outline and turned upright about X. It starts at x = 19,
    // overlapping the beam that ends at 25.
    mesh.At({}, Euler(-90, 0, 0)).Prism(HEAD, -3, 3, HULL_RED, HULL_RED);
}

Vec3 CrackingPlant(MeshBuilder mesh) {
    mesh.BevelBox({}, {PLANT_WIDTH, 24, 44}, 1.5f, Rgb(0xFFF3DC)).Box({}, {PLANT_WIDTH + 1, 4, 45}, STEEL);
    Windows(mesh, {0, 15, -22.2f}, 6, 12);
    for (int bay = -1; bay <= 1; ++bay) {
        // Three bays of 28 fill the plant's width of 84. Shifting the ridge 10 to the east gives
        // the roof its saw-tooth shape.
        mesh.Taper({28.f * float(bay), 24, 0}, {28, 10, 46}, {0, 46}, TEAL, {10, 0});
    }
    for (const float side : {-1.f, 1.f}) {
        // The gates straddle the side walls at x = 42, reaching from 40 to 52, and are 9 wider
        // than the belt that runs into them.
        mesh.BevelBox({side * (PLANT_WIDTH / 2 + 4), 0, 0}, {12, 19, BELT_WIDTH + 9}, 2, ORANGE);
    }

    Column(mesh, {-14, 0, 40}, 9, 84);
    Column(mesh, {9, 0, 46}, 7, 64);
    mesh.Beam({-14, 60, 40}, {9, 52, 46}, 2.6f, TEAL).Beam({-14, 44, 34}, {-14, 30, 14}, 3, HULL_RED);
    // The constant marks the top, so its ground position is the base and its y the height.
    Banded(mesh, AtHeight(Flat(CHIMNEY_TOP)), 5.5f, CHIMNEY_TOP.y, 7, HULL_RED, WHITE);
    mesh.Cylinder(CHIMNEY_TOP, 4, 0.3f, DARK);
    mesh.Lathe(AtHeight(Flat(FLARE_TIP)), {{3.4f, 0}, {1.5f, FLARE_TIP.y - 6}, {3, FLARE_TIP.y}}, DARK, 6);
    mesh.Beam({-170, 5, 24}, {170, 5, 24}, 3, TEAL).Beam({-170, 4, 28.5f}, {170, 4, 28.5f}, 2.4f, HULL_RED);
    return {PLANT_WIDTH, 30, 44};
}

void BeltFrame(MeshBuilder& mesh) {
    for (const float side : {-1.f, 1.f}) {
        const float x = side * (BELT_WIDTH / 2 + 1);
        // The rails rise 1 above the running surface, and their inner faces at 7.5 meet the belt's
        // edges.
        mesh.Box({x, BELT_HEIGHT - 2.4f, BELT_LENGTH / 2}, {2, 3.4f, BELT_LENGTH}, palette::BLUE);
        for (float z = 6; z < BELT_LENGTH; z += 21) mesh.Box({x, 0, z}, {2.4f, BELT_HEIGHT - 2, 2.4f}, DARK);
    }
}

void BeltSurface(MeshBuilder& mesh) {
    mesh.Patch({0, BELT_HEIGHT, BELT_LENGTH / 2}, {BELT_WIDTH, BELT_LENGTH}, WHITE);
}

}  // namespace content::oil
