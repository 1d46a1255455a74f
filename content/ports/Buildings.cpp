/*
 * Models the buildings of a town from simple solids. Shared helpers make walls with windows,
 * roofs, flags, dials and battlements, and the public functions stack these into houses, offices
 * and landmarks. Heights are added up by hand: a part starts at or just inside the top of the one
 * below, so a change to one height means moving what stands on it. The returned room is a rough
 * box that may leave out spires, masts and flags. House and Highrise draw from the caller's
 * generator, so the order of their draws is part of the result.
 */
#include "content/ports/Buildings.h"

#include <array>

namespace content::buildings {

using namespace engine;

namespace {

// Height of one storey. Storeys divides a wall's height by it and drops the rest, so 2 * FLOOR + 1
// = 19 still gives two rows of windows.
constexpr float FLOOR = 9;
constexpr Color GLASS = Rgb(0x3F6C99), TRIM = Rgb(0xFFF9EC), WOOD = Rgb(0x8A5A3A), STONE = Rgb(0xCFC6B4);
constexpr Color BRICK = Rgb(0xB9654A), STEEL = Rgb(0x7C8FA3), GOLD = Rgb(0xFFC933), SIGNAL_RED = Rgb(0xE0483C);

/// A flat patch on a wall that faces +Z, from the middle of its lower edge.
void Panel(MeshBuilder& wall, Vec3 at, Vec2 size, Color color) {
    // The lift by half the height brings the lower edge to `at`, and the half-turn makes the plate
    // face +Z.
    wall.At(at, 180).Plate(UP * size.y / 2.f, size, color);
}

/// Calls `draw(wall, width, isFront)` for each side of a box, in a space where that wall is at z = 0 and faces +Z.
template <class Draw>
void ForEachWall(MeshBuilder& mesh, Vec3 size, Draw draw) {
    for (int side = 0; side < 4; ++side) {
        const bool isEnd = side % 2 == 0;
        // Turned first, then pushed out along the turned +Z: by half the depth for sides 0 and 2,
        // by half the width for 1 and 3. The extra 0.15 keeps flat panels from flickering against
        // the box behind them.
        MeshBuilder wall = mesh.At({}, 90.f * float(side)).At(FORWARD * ((isEnd ? size.z : size.x) / 2 + 0.15f));
        draw(wall, isEnd ? size.x : size.z, side == 0);
    }
}

/// Walls with rows of framed windows, and a door at the front.
void Storeys(MeshBuilder& mesh, Vec3 size, Color color) {
    mesh.Box({}, size, color);
    ForEachWall(mesh, size, [&](MeshBuilder& wall, float width, bool isFront) {
        // At least one column even on a narrow wall. A width of 20 gives two, at x = -5 and 5, and
        // the door takes the second of them.
        const int columns = std::max(1, int(width / 8));
        for (int floor = 0; floor < int(size.y / FLOOR); ++floor) {
            for (int column = 0; column < columns; ++column) {
                const Vec3 at{width * ((float(column) + 0.5f) / float(columns) - 0.5f), FLOOR * float(floor), 0};
                if (isFront && floor == 0 && column == columns / 2) {
                    Panel(wall, at, {4.4f, 7}, WOOD);
                    continue;
                }
                Panel(wall, at + UP * 2.4f, {5, 5.4f}, TRIM);
                // The glass lies 0.15 in front of the larger white panel, which shows as a frame
                // 0.7 wide all round.
                Panel(wall, at + Vec3(0, 3.1f, 0.15f), {3.6f, 4}, GLASS);
            }
        }
    });
}

/// Two slabs with an overhang over a gable in the colour of the walls. The ridge runs along Z.
void GableRoof(MeshBuilder& mesh, Vec3 size, float rise, Color wall, Color tiles) {
    mesh.Roof(UP * size.y, {size.x, rise, size.z}, wall);
    // A width of 20 and a rise of 12 give a pitch of about 50 degrees and a slab of 15.6 + 2.5 =
    // 18.1.
    const float half = size.x / 2, pitch = glm::degrees(std::atan2(rise, half)), slope = std::hypot(half, rise) + 2.5f;
    for (const float side : {-1.f, 1.f}) {
        // Each slab turns about the ridge and starts 0.4 beyond it, so the two cross and leave no
        // gap at the top. The other 2.1 of the extra length hang over the eaves.
        mesh.At(UP * (size.y + rise), Euler(0, 0, -side * pitch))
            .Box(RIGHT * side * (slope / 2 - 0.4f), {slope, 1.2f, size.z + 3}, tiles);
    }
}

void HipRoof(MeshBuilder& mesh, Vec3 size, float rise, Color tiles) {
    // The ridge is as long as the difference of the sides: 46 by 20 gives 26 along X, and a square
    // gives a point. As the foot grows by 4 both ways, all four faces keep the same pitch.
    const Vec2 ridge = glm::max(Vec2(size.x - size.z, size.z - size.x), 0.f);
    mesh.Box(UP * size.y, {size.x + 3, 0.8f, size.z + 3}, TRIM)
        .Taper(UP * (size.y + 0.8f), {size.x + 4, rise, size.z + 4}, ridge, tiles);
}

void Terrace(MeshBuilder& mesh, Vec3 size, Color wall, Color awning) {
    // The awning's upper edge is shifted back by 2.5, half its depth, so it lies against the front
    // wall and slopes down and outward from there.
    mesh.Box(UP * size.y, {size.x + 1.5f, 1.4f, size.z + 1.5f}, TRIM)
        .Box(UP * (size.y + 1.4f), {size.x - 2, 0.2f, size.z - 2}, Shade(wall, 0.88f))
        .Box({-size.x / 5, size.y + 1.4f, -size.z / 5}, {size.x / 2.5f, 5, size.z / 2.5f}, wall)
        .Taper({0, 6.5f, size.z / 2 + 2.5f}, {size.x - 2, 2, 5}, {size.x - 2, 0}, awning, {0, -2.5f});
}

void Flag(MeshBuilder& mesh, Vec3 base, float height, Color cloth) {
    const Vec3 top = base + UP * height;
    mesh.Cylinder(base, 0.5f, height, TRIM, 4).Ball(top, 1, GOLD, 0);
    mesh.Taper(top + Vec3(5, -7, 0), {10, 6, 0.6f}, {10, 0.6f}, cloth);
}

// The dials are drawn around y = 0, so the builder must already be at the height of their middle.
void ClockFaces(MeshBuilder mesh, float width) {
    ForEachWall(mesh, Vec3(width), [&](MeshBuilder& wall, float, bool) {
        const float radius = width * 0.36f;
        wall.At({}, Euler(90, 0, 0)).Ring({}, 0, radius, WHITE, WHITE, 10);
        Panel(wall, {0, 0, 0.2f}, {0.8f, radius * 0.85f}, GLASS);
        Panel(wall, {radius * 0.3f, -0.4f, 0.2f}, {radius * 0.6f, 0.8f}, GLASS);
    });
}

void Battlements(MeshBuilder& mesh, Vec3 size, Color color) {
    ForEachWall(mesh, size, [&](MeshBuilder& wall, float width, bool) {
        // Starts 3 from the corner and steps by 6: a wall of 32 gets five blocks, from x = -13 to
        // 11, and one of 16 gets two.
        for (float x = 3 - width / 2; x < width / 2 - 1; x += 6) wall.Box({x, size.y, -1.2f}, {3.2f, 2.6f, 2}, color);
    });
}

}  // namespace

Vec3 House(MeshBuilder mesh, const Style& style, Rng& rng) {
    const int floors = rng.Range(std::max(1, style.mostFloors - 1), style.mostFloors + 1);
    // Values in braces are evaluated from left to right, so the width is drawn before the depth.
    // The extra 1 leaves a strip of wall over the top windows.
    const Vec3 size{rng.Range(16.f, 22.f), FLOOR * float(floors) + 1, rng.Range(18.f, 24.f)};
    const Color wall = rng.Pick(style.walls), tiles = rng.Pick(style.roofs);
    const float rise = size.x * rng.Range(0.38f, 0.55f);
    Storeys(mesh, size, wall);

    switch (rng.Pick(style.roofShapes)) {
        case Style::Roof::Flat: Terrace(mesh, size, wall, tiles); return size;
        case Style::Roof::Hip: HipRoof(mesh, size, rise * 0.8f, tiles); break;
        case Style::Roof::Gable:
            GableRoof(mesh, size, rise, wall, tiles);
            // The chimney starts at the top of the walls, hidden in the roof, and ends 2 above the
            // ridge.
            mesh.Box({size.x / 4, size.y, -size.z / 4}, {3, rise + 2, 3}, BRICK);
            break;
    }
    // A pitched roof narrows upward, so half its rise counts toward the room. A flat one has
    // returned above.
    return size + UP * rise / 2.f;
}

Vec3 Highrise(MeshBuilder mesh, int floors, Rng& rng) {
    constexpr std::array FACADES{Rgb(0xF4F1E8), Rgb(0xF2C98B), Rgb(0xBFD9EA), Rgb(0xE9A48B), Rgb(0xD8DEE6)};
    const Color facade = rng.Pick(FACADES), glass = Lerp(GLASS, Rgb(0x6FC3E8), rng.Value());
    const Vec3 size{rng.Range(22.f, 29.f), FLOOR * float(floors) + 2, rng.Range(22.f, 29.f)};
    mesh.Box({}, size, facade).Box(UP * size.y, {size.x + 1.5f, 1.5f, size.z + 1.5f}, TRIM);

    const bool hasRibbons = rng.Value() < 0.5f;
    ForEachWall(mesh, size, [&](MeshBuilder& wall, float width, bool) {
        if (hasRibbons) {
            // One ribbon for each floor: 5 floors make a height of 47, and y takes 3, 12, 21, 30
            // and 39, as the next, 48, is past the limit of 42.
            for (float y = 3; y < size.y - 5; y += FLOOR) Panel(wall, UP * y, {width - 4, 5}, glass);
        } else {
            for (const float x : {-0.3f, 0.f, 0.3f}) Panel(wall, {x * width, 3, 0}, {width * 0.19f, size.y - 6}, glass);
        }
    });

    const Vec3 roof = UP * (size.y + 1.5f);
    mesh.Box(roof, {size.x * 0.6f, 7, size.z * 0.6f}, Shade(facade, 0.92f));
    if (rng.Value() < 0.5f) {
        mesh.Taper(roof + UP * 7.f, {size.x * 0.5f, 14, size.z * 0.5f}, {0, 0}, Rgb(0x5FB3A1));
    } else {
        // The roof house is 7 high and the mast 16, so the ball at 23 sits on the tip.
        mesh.Cylinder(roof + UP * 7.f, 0.6f, 16, STEEL, 4).Ball(roof + UP * 23.f, 1.4f, SIGNAL_RED, 0);
    }
    return size;
}

Vec3 Shed(MeshBuilder mesh, float length, Color roof) {
    constexpr Color WALL = Rgb(0xEDE3CE);
    const Vec3 size{24, 13, length};
    // GableRoof runs its ridge along Z, so the hall is built along Z and turned to lie along X.
    // That is why the returned room has the length first.
    MeshBuilder hall = mesh.At({}, 90);
    hall.Box({}, size, WALL).Box({}, {size.x + 0.6f, 2.5f, size.z + 0.6f}, BRICK);
    GableRoof(hall, size, 6, WALL, roof);
    hall.Box(UP * 18.f, {5, 3.4f, length * 0.6f}, GLASS).Roof(UP * 21.4f, {8, 2, length * 0.6f + 2}, roof);
    // The brick footing stands out by 0.3 on each side. Without the 0.6 added here, it would hide
    // the foot of the gates.
    ForEachWall(hall, size + 0.6f, [&](MeshBuilder& wall, float width, bool) {
        const int gates = std::max(1, int(width / 18));
        for (int gate = 0; gate < gates; ++gate) {
            const float x = width * ((float(gate) + 0.5f) / float(gates) - 0.5f);
            Panel(wall, RIGHT * x, {10, 9.6f}, TRIM);
            Panel(wall, {x, 0, 0.15f}, {8.4f, 8.8f}, Shade(roof, 0.75f));
        }
    });
    return {length, 17, size.x};
}

Vec3 HarbourOffice(MeshBuilder mesh, const Style& style, Color flag) {
    const Vec3 wing{46, 2 * FLOOR + 1, 20}, tower{14, 13, 14};
    Storeys(mesh, wing, style.walls.front());
    HipRoof(mesh, wing, 8, style.roofs.front());
    mesh.Box({0, 0, 13}, {16, 1, 7}, STONE).Roof({0, 9, 13}, {16, 4.5f, 7}, style.roofs.front());
    for (const float x : {-6.f, 6.f}) mesh.Cylinder({x, 0, 15}, 0.9f, 9, TRIM, 6);

    // Starting 3 above the wing's walls sinks the foot of the tower into the wing's roof, so no
    // gap shows below it.
    MeshBuilder top = mesh.At(UP * (wing.y + 3));
    top.Box({}, tower, TRIM);
    ClockFaces(top.At(UP * 8.f), tower.x * 1.01f);
    HipRoof(top, tower, 8, style.roofs.front());
    Flag(top, UP * 20.f, 15, flag);
    return wing + UP * 8.f;
}

// The style is unused, but the landmarks share one signature so that a table can hold them.
Vec3 Lighthouse(MeshBuilder mesh, const Style&) {
    constexpr int BANDS = 5;
    mesh.Lathe({}, {{15, 0}, {14, 5}}, STONE, 10);
    for (int band = 0; band < BANDS; ++band) {
        // A band narrows by 0.9 to the radius where the next one starts: 10.5 to 9.6, then 9.6 to
        // 8.7. Five bands end at 5 + 55 = 60 with a radius of 6, just where the gallery begins, so
        // another number of bands needs new heights above them.
        const float radius = 10.5f - 0.9f * float(band);
        mesh.Lathe(UP * (5 + 11.f * float(band)), {{radius, 0}, {radius - 0.9f, 11}}, band % 2 ? SIGNAL_RED : WHITE,
                   10);
    }
    mesh.Lathe(UP * 60.f, {{6, 0}, {9, 2}, {9, 4}}, Rgb(0x3B4A5C), 10)
        .Cylinder(UP * 64.f, 4.8f, 8, Rgb(0xFFE98A))
        .Cone(UP * 72.f, 6.8f, 7, SIGNAL_RED)
        .Ball(UP * 80.f, 1.3f, GOLD, 0);
    return {20, 70, 20};
}

Vec3 Church(MeshBuilder mesh, const Style& style) {
    const Vec3 nave{20, 2 * FLOOR, 30}, tower{13, 4 * FLOOR + 3, 13};
    // The nave reaches forward to z = 10 and the steeple back to 6.5, so they overlap. The steeple
    // is narrow enough for a single column, which centres its door.
    MeshBuilder body = mesh.At(FORWARD * -5.f), steeple = mesh.At(FORWARD * 13.f);
    Storeys(body, nave, TRIM);
    GableRoof(body, nave, 12, TRIM, style.roofs.back());
    Storeys(steeple, tower, TRIM);
    HipRoof(steeple, tower, 28, style.roofs.back());
    steeple.Ball(UP * (tower.y + 29), 1.6f, GOLD, 0);
    return {22, 45, 36};
}

Vec3 ClockTower(MeshBuilder mesh, const Style& style) {
    const Vec3 shaft{15, 5 * FLOOR, 15}, head{19, 17, 19};
    mesh.Box({}, {20, 2, 20}, STONE);
    Storeys(mesh, shaft, BRICK);
    MeshBuilder top = mesh.At(UP * shaft.y);
    top.Box({}, head, Rgb(0xEBD7A8));
    ClockFaces(top.At(UP * 8.5f), head.x);
    HipRoof(top, head, 18, style.roofs.back());
    top.Ball(UP * 36.f, 1.6f, GOLD, 0);
    return {19, 68, 19};
}

Vec3 Windmill(MeshBuilder mesh, const Style& style) {
    mesh.Lathe({}, {{14, 0}, {13, 8}}, BRICK)
        .Lathe(UP * 8.f, {{16, 0}, {16, 1.2f}}, WOOD)
        .Lathe(UP * 9.f, {{12, 0}, {8, 31}}, TRIM)
        .Lathe(UP * 40.f, {{9.5f, 0}, {7.5f, 6}, {0, 11}}, style.roofs.front());
    mesh.Beam({0, 42, 0}, {0, 42, 15}, 2.4f, WOOD);
    for (int blade = 0; blade < 4; ++blade) {
        // The blades turn at z = 14, in front of the body, whose radius is 12 at most. At 31 long,
        // from a hub at 42, they clear the gallery, which ends at 9.2.
        mesh.At({0, 42, 14}, Euler(0, 0, 35 + 90.f * float(blade)))
            .Box({}, {1.4f, 31, 1.4f}, WOOD)
            .Box({4, 7, 0}, {7, 24, 0.6f}, WHITE);
    }
    return {26, 50, 26};
}

Vec3 Fort(MeshBuilder mesh, const Style& style) {
    // Static, so the lambda below can use it without a capture.
    static constexpr Color SANDSTONE = Rgb(0xDDC79B);
    const Vec3 walls{32, 15, 32}, keep{16, 36, 16};
    mesh.Box({}, walls, SANDSTONE).Box({}, keep, Shade(SANDSTONE, 1.05f));
    Battlements(mesh, walls, SANDSTONE);
    Battlements(mesh, keep, SANDSTONE);
    ForEachWall(mesh, walls, [](MeshBuilder& wall, float width, bool isFront) {
        // One tower at the same end of each wall puts exactly one on each corner.
        wall.Lathe(RIGHT * width / 2.f, {{6, 0}, {5, 19}, {6.2f, 20}, {6.2f, 23}}, Shade(SANDSTONE, 0.95f));
        // This window is on the keep, whose wall lies (32 - 16) / 2 = 8 behind the outer one. At a
        // height of 24 it shows over the outer wall.
        Panel(wall, {0, 24, -8}, {3, 7}, GLASS);
        if (isFront) Panel(wall, {}, {8, 10}, WOOD);
    });
    Flag(mesh, UP * keep.y, 17, style.roofs.front());
    return {38, 28, 38};
}

Vec3 Silos(MeshBuilder mesh, const Style& style) {
    for (const Vec3& at : {Vec3(-10, 0, 8), Vec3(10, 0, 8), Vec3(0, 0, -10)}) {
        mesh.Cylinder(at, 9, 40, Rgb(0xE8EDF2), 10)
            .Cylinder(at + UP * 28.f, 9.3f, 4, style.roofs.front(), 10)
            .Cone(at + UP * 40.f, 9.8f, 7, STEEL, 10);
    }
    mesh.Box({}, {6, 54, 6}, Rgb(0xF2B134)).Roof(UP * 54.f, {9, 4, 9}, style.roofs.front());
    mesh.Beam({0, 50, 0}, {-10, 46, 8}, 2, STEEL).Beam({0, 50, 0}, {10, 46, 8}, 2, STEEL);
    return {36, 44, 34};
}

Vec3 Dome(MeshBuilder mesh, const Style& style) {
    const Vec3 hall{33, 2 * FLOOR + 2, 33};
    Storeys(mesh, hall, TRIM);
    // The drum ends at 20 + 11 = 31, where the dome starts. The dome ends at 46.5, so the part
    // standing at 46 is sunk into it a little.
    mesh.Box(UP * hall.y, {35, 1.6f, 35}, STONE)
        .Cylinder(UP * hall.y, 12, 11, TRIM, 12)
        .Lathe(UP * 31.f, {{13, 0}, {12, 6}, {8.5f, 12}, {3, 15.5f}}, style.roofs.back(), 12)
        .Cylinder(UP * 46.f, 2.5f, 5, TRIM, 6)
        .Cone(UP * 51.f, 3.2f, 6, GOLD, 6);
    return {34, 36, 34};
}

Vec3 WaterTower(MeshBuilder mesh, const Style& style) {
    for (int leg = 0; leg < 4; ++leg) {
        // The first brace ends at (-9, 18, 9), halfway up the neighbouring leg, which runs from
        // (-11, 0, 11) to (-7, 36, 7). The second leads from there back to this leg near its top.
        // Moving the legs means moving these points too.
        mesh.At({}, 90.f * float(leg))
            .Beam({11, 0, 11}, {7, 36, 7}, 1.8f, STEEL)
            .Beam({11, 1, 11}, {-9, 18, 9}, 0.9f, STEEL)
            .Beam({-9, 18, 9}, {7, 35, 7}, 0.9f, STEEL);
    }
    mesh.Lathe(UP * 34.f, {{7, 0}, {13, 4}, {13, 20}}, TRIM, 10)
        .Cylinder(UP * 44.f, 13.3f, 5, style.roofs.front(), 10)
        .Cone(UP * 54.f, 14.5f, 8, style.roofs.front(), 10);
    return {24, 50, 24};
}

}  // namespace content::buildings
