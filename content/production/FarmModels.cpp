/*
 * Assembles the buildings and ground of the money farms from simple solids, at fixed sizes in the
 * space of the builder passed in. South is -Z, so windows, doors and awnings sit at negative z, a
 * little in front of the wall they belong to. Small helpers draw repeated shapes, placed through a
 * builder that At has moved, turned or scaled. The rotor is built apart from its tower, and
 * ROTOR_HUB ties the two together.
 */
#include "content/production/FarmModels.h"

#include "content/Models.h"
#include "content/Palette.h"
#include "content/terrain/NatureModels.h"
#include "engine/render/Polygon.h"

namespace content::farm {

using namespace engine;
using namespace palette;

namespace {

constexpr Color PLANK = Rgb(0xD9A866), GLASS = Rgb(0x6FC3EC), POOL = Rgb(0x4FD4E8), CORAL = Rgb(0xFF8F7A);

// Hangs from the wall line at `middle`, reaching 11 forward and 4 down. A width of 40 in 8 stripes
// makes each 5 wide, from -20 to +20.
void Awning(MeshBuilder& mesh, Vec3 middle, float width, int stripes, Color color) {
    const float stripe = width / float(stripes);
    for (int i = 0; i < stripes; ++i) {
        const Vec3 left = middle + RIGHT * (stripe * float(i) - width / 2), right = left + RIGHT * stripe;
        constexpr Vec3 OUT{0, -4, -11};
        mesh.Quad(left + OUT, left, right, right + OUT, i % 2 ? WHITE : color);
    }
}

// Lies along X around the origin. The quarter turn about Z makes the tail widen towards -X, and it
// starts at -3.5, inside the body, so no gap shows.
void Fish(MeshBuilder mesh, Color color) {
    mesh.Ball({}, {5, 2.4f, 1.5f}, Shade(color, 0.9f), color, 0);
    mesh.At({-3.5f, 0, 0}, Euler(0, 0, 90)).Taper({}, {0.6f, 4, 0.8f}, {5.5f, 0.8f}, color);
}

}  // namespace

void Islet(MeshBuilder mesh, Vec2 size, float height) {
    const Vec2 half = size / 2.f;
    const polygon::Outline shore = polygon::Rounded(polygon::Outline{{-half.x, -half.y},
                                                                     {-half.x * 0.5f, -half.y + 4},
                                                                     {half.x * 0.6f, -half.y - 3},
                                                                     {half.x, -half.y},
                                                                     {half.x + 6, 0},
                                                                     {half.x, half.y},
                                                                     {half.x * 0.4f, half.y + 12},
                                                                     {-half.x * 0.6f, half.y + 4},
                                                                     {-half.x, half.y},
                                                                     {-half.x - 8, 10}},
                                                    2);
    const auto ring = [&](float offset, float y) {
        std::vector<Vec3> points;
        for (const Vec2& point : polygon::Offset(shore, offset)) points.push_back(AtHeight(point, y));
        return points;
    };
    // Neighbouring surfaces overlap to hide the joints: the sand starts at offset 15, just under
    // the foam's inner edge at 14, and the lawn starts one unit below the top of the sand. At
    // height 12 the sand climbs to 8 and the lawn spans 7 to 12.
    mesh.Loft(ring(19, 0.5f), ring(14, 0.5f), FOAM, FOAM)
        .Loft(ring(15, 0.4f), ring(-2, height - 4), Shade(SAND, 0.93f), SAND);
    mesh.Prism(polygon::Offset(shore, -2), height - 5, height, Shade(GRASS, 0.8f), GRASS);
    for (const Vec2& place : {Vec2(-half.x - 6, -30), Vec2(half.x + 4, 44), Vec2(-half.x + 6, half.y)}) {
        mesh.At(AtHeight(place, 1), place.y * 7).Append(*Shared<nature::Boulder>());
    }
}

Vec3 Till(MeshBuilder mesh) {
    // Planks 5.5 wide at a pitch of 6 leave gaps of 0.5. An odd negative number gives -1 for % 2,
    // which still counts as true, so the shades alternate across zero.
    for (int plank = -5; plank <= 5; ++plank) {
        mesh.Box({6.f * float(plank), 0, -14}, {5.5f, 1.4f, 58}, Shade(PLANK, plank % 2 ? 1 : 0.93f));
    }
    // The posts start 12 below the origin, as much as Plant::DECK_HEIGHT, so on a plant's deck
    // they reach down to the plant's zero level.
    for (const float x : {-31.f, 31.f}) mesh.Cylinder({x, -12, -42}, 2.2f, 18, WOOD, 6);
    mesh.Lathe({0, 1, -4}, {{17, 0}, {10, 8}, {0, 13}}, GOLD, 9);
    for (const Vec3& stack :
         {Vec3(-19, 9, -16), Vec3(-11, 5, -23), Vec3(16, 12, -15), Vec3(23, 6, -7), Vec3(8, 3, -24)}) {
        // Here y is the height of the stack, not its position: it rises from 1.4, the top of the
        // planks.
        mesh.Cylinder({stack.x, 1.4f, stack.z}, 4.4f, stack.y, Rgb(0xFFB820));
        mesh.Cylinder({stack.x, 1.4f + stack.y, stack.z}, 3.2f, 0.3f, Rgb(0xFFE470));
    }
    return {30, 10, 26};
}

Vec3 FishMarket(MeshBuilder mesh) {
    // The quarter turn lays the roof's 72 along the 66 of the house, for eaves of 3 all round.
    mesh.Box({}, {66, 26, 38}, Rgb(0xFFF6E5)).At(UP * 26.f, 90).Roof({}, {44, 16, 72}, BLUE);
    mesh.Plate({-12, 11, -19.2f}, {32, 12}, INK).Plate({20, 9, -19.2f}, {11, 18}, BLUE);
    Awning(mesh, {-12, 23, -19}, 40, 8, HULL_RED);
    mesh.Box({-12, 0, -27}, {36, 6, 9}, PLANK).Box({-12, 6, -27}, {33, 0.6f, 7}, SNOW);
    for (const float x : {-23.f, -12.f, -1.f}) Fish(mesh.At({x, 7.5f, -27}, Euler(80, 0, 20), Vec3(0.8f)), CORAL);
    mesh.Box({0, 40, 0}, {1.6f, 12, 1.6f}, STEEL);
    Fish(mesh.At({0, 56, 0}, Euler(20, 0, 12), Vec3(3.4f)), ORANGE);
    mesh.Ball({10, 60, -3.4f}, 1.5f, INK, 0);
    return {66, 34, 40};
}

Vec3 FishPond(MeshBuilder mesh) {
    // The profile runs up the outside, over the rim and down inside to 3. The water at 3.2 reaches
    // radius 22.5, half a unit into the wall, so its edge is hidden.
    mesh.Lathe({}, {{25, 0}, {25, 5}, {22, 5}, {22, 3}}, PLANK, 12).Ring(UP * 3.2f, 0, 22.5f, BLUE, POOL, 12);
    for (int i = 0; i < 4; ++i) {
        MeshBuilder turned = mesh.At({}, 90.f * float(i) + 25);
        Fish(turned.At({0, 3.6f, 9 + 6 * float(i % 2)}, Euler(90, 0, 0)), i % 2 ? ORANGE : CORAL);
        turned.Ball({17, 6, 17}, 2.6f, i % 2 ? WHITE : HULL_RED, 0);
    }
    return {42, 5, 42};
}

Vec3 Hotel(MeshBuilder mesh) {
    constexpr int FLOORS = 4;
    constexpr float FLOOR = 13;
    for (int floor = 0; floor < FLOORS; ++floor) {
        // Each floor has one room fewer, so the widths step in from 78 through 65 and 52 to 39.
        // The white slab ends 0.8 above its floor, which is why the roof starts at 52.8.
        const int rooms = 6 - floor;
        const float width = 13 * float(rooms), y = FLOOR * float(floor);
        mesh.Box(UP * y, {width, FLOOR, 30}, CORAL).Box(UP * (y + FLOOR - 1), {width + 2, 1.8f, 31}, WHITE);
        for (int room = 0; room < rooms; ++room)
            mesh.Plate({13 * (float(room) + 0.5f) - width / 2, y + 5, -15.2f}, {8, 8}, GLASS);
    }
    mesh.Taper(UP * (FLOOR * FLOORS + 0.8f), {40, 11, 32}, {14, 4}, Rgb(0x2FB3A6));
    mesh.BevelBox({0, 0, -36}, {62, 2, 28}, 1, WHITE).Patch({0, 2.1f, -36}, {52, 19}, POOL);
    mesh.Ring({12, 2.4f, -36}, 2, 4.4f, HULL_RED, HULL_RED, 8);
    return {70, 44, 32};
}

Vec3 Bungalow(MeshBuilder mesh, Color parasol) {
    mesh.Cylinder({}, 12, 13, Rgb(0xFFF6E5)).Plate({0, 5, -11.3f}, {6, 10}, WOOD);
    mesh.Lathe(UP * 12.f, {{18, 0}, {8, 9}, {0, 17}}, Rgb(0xE2B45C));
    const Vec3 pole{16, 0, -22};
    mesh.Cylinder(pole, 0.6f, 13, WHITE, 4)
        .Cone(pole + UP * 12.f, 9.5f, 4.5f, parasol)
        .Ball(pole + UP * 16.5f, 1.3f, WHITE, 0);
    mesh.Box(pole + Vec3(-11, 0, -4), {5, 1.6f, 11}, WHITE);
    return {26, 22, 26};
}

Vec3 PowerHouse(MeshBuilder mesh) {
    mesh.BevelBox({}, {60, 24, 36}, 1.5f, SNOW).Box({}, {61, 4, 37}, STEEL).Plate({18, 11, -18.2f}, {14, 14}, GLASS);
    for (const float x : {-19.f, 0.f, 19.f}) mesh.At({x, 27, 0}, Euler(-18, 0, 0)).Box({}, {17, 1, 26}, Rgb(0x2B5FB8));
    constexpr std::array<Vec2, 6> BOLT{{{3, 9}, {-5, -1.5f}, {-0.5f, -1.5f}, {-3, -9}, {5, 1.5f}, {0.5f, 1.5f}}};
    // The outline is flat on the ground until the turn about X stands it upright, 0.2 in front of
    // the dark plate, which is itself 0.2 in front of the wall.
    mesh.Plate({-12, 13, -18.2f}, {20, 18}, INK).At({-12, 13, -18.4f}, Euler(-90, 0, 0)).Polygon(BOLT, 0, GOLD);
    for (const float x : {-20.f, -4.f}) {
        mesh.BevelBox({x, 0, -32}, {11, 8, 9}, 1, STEEL)
            .Lathe({x, 8, -32}, {{2.4f, 0}, {1, 2}, {2.4f, 3}, {1, 6}}, ORANGE, 6);
    }
    return {60, 26, 36};
}

Vec3 TurbineTower(MeshBuilder mesh) {
    // The mast begins at 12, where the gold collar ends (3 + 9), and runs up to the hub's height.
    mesh.Cylinder({}, 9, 3, STEEL)
        .Cylinder(UP * 3.f, 5.2f, 9, GOLD)
        .Lathe({}, {{4.8f, 12}, {2.6f, ROTOR_HUB.y}}, WHITE);
    mesh.BevelBox({0, ROTOR_HUB.y - 4, 1}, {8, 8, 17}, 2, WHITE);
    return {10, 50, 10};
}

void Rotor(MeshBuilder& mesh) {
    mesh.Ball({}, 4, HULL_RED, 0);
    // The red tip starts at 31 with the cross-section the white part ends with, so a blade is 40
    // long without a step. Hung at z = -8, the blades pass in front of the mast, whose radius is
    // at most 4.8.
    for (const float turn : {0.f, 120.f, 240.f}) {
        MeshBuilder blade = mesh.At({}, Euler(0, 0, turn)).Closed();
        blade.Taper({}, {7, 31, 1.4f}, {3.6f, 1}, WHITE).Taper(UP * 31.f, {3.6f, 9, 1}, {1.6f, 0.8f}, HULL_RED);
    }
}

}  // namespace content::farm
