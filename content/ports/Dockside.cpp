/*
 * Models the cranes, vehicles and clutter of a quay, and the fences, scaffolding and materials of
 * a building site. The models are fixed lists of boxes, beams and turned shapes, with Hook and
 * Truss shared by the cranes. Coordinates are relative to the builder's origin, so the caller
 * chooses place and angle. The returned room covers the bulk of a model and leaves out thin parts
 * that reach far, such as booms and jibs.
 */
#include "content/ports/Dockside.h"

namespace content::dockside {

using namespace engine;

namespace {

constexpr Color CONCRETE = Rgb(0xDDD6C8), DARK_STEEL = Rgb(0x3B4A5C), GLASS = Rgb(0x8FD3F0), WARNING = Rgb(0xFFC933);
constexpr Color TIMBER = Rgb(0xC8955A), BRICK = Rgb(0xC86F50), SAND = Rgb(0xEBCB85), BARRIER = Rgb(0xF26B3A);

void Hook(MeshBuilder& mesh, Vec3 from, float drop) {
    mesh.Box(from - UP * drop, {0.5f, drop, 0.5f}, DARK_STEEL).Box(from - UP * (drop + 2), {3.4f, 2, 3.4f}, WARNING);
}

/// Two chords with a zigzag between them.
void Truss(MeshBuilder& mesh, Vec3 from, Vec3 to, Vec3 depth, int bays, Color paint) {
    // `depth` is the offset from the first chord to the second, so it sets both the distance
    // between them and the plane of the truss.
    mesh.Beam(from, to, 1.6f, paint).Beam(from + depth, to + depth, 1.6f, paint);
    const Vec3 step = (to - from) / float(bays);
    for (int bay = 0; bay < bays; ++bay) {
        const Vec3 start = from + step * float(bay);
        // Even bays cross from the first chord to the second and odd ones back, so each strut
        // starts where the last one ended. `bays` must be at least 1, as it divides the length.
        mesh.Beam(start + depth * float(bay % 2), start + step + depth * float(1 - bay % 2), 1, paint);
    }
}

}  // namespace

void Quay(MeshBuilder mesh, Vec2 size, float drop) {
    const float edge = size.y / 2;
    // The body stops 2 below the deck and is 1 narrower on each side, so the slab on top juts out
    // as a lip.
    mesh.Box(-UP * drop, {size.x - 2, drop - 2, size.y - 2}, Rgb(0x9AA3AB))
        .Box(-UP * 2.f, {size.x, 2, size.y}, CONCRETE);
    mesh.Box({0, 0, edge - 1.5f}, {size.x, 0.9f, 3}, Rgb(0xF6F1E6));

    // One set of bollard, fender and marking to about 35 units, spread evenly. A quay shorter than
    // that gets none, and the loop with its division is skipped.
    const int bays = int(size.x / 35);
    for (int bay = 0; bay < bays; ++bay) {
        const float x = size.x * ((float(bay) + 0.5f) / float(bays) - 0.5f);
        mesh.Lathe({x, 0.9f, edge - 1.5f}, {{0.9f, 0}, {0.9f, 1.8f}, {1.5f, 2.6f}}, DARK_STEEL, 5);
        // The fender stands on the outside of the wall, from its foot to 2 above the deck.
        mesh.Box({x + 11, -drop, edge + 0.6f}, {2.4f, drop + 2, 2.4f}, Rgb(0x7A5238));
        mesh.Box({x, 0, edge - 6}, {18, 0.15f, 1.2f}, WARNING);
    }
}

Vec3 GantryCrane(MeshBuilder mesh, Color paint) {
    constexpr float BOOM = 40;
    for (const float x : {-7.f, 7.f}) {
        for (const float z : {-9.f, 9.f}) mesh.Box({x, 0, z}, {2.2f, BOOM, 2.2f}, paint);
        mesh.Box({x, 0, 0}, {3.4f, 2.6f, 24}, DARK_STEEL)
            .Beam({x, 18, -9}, {x, 18, 9}, 1.8f, paint)
            .Beam({x, 18, -9}, {x, BOOM, 9}, 1.3f, paint)
            .Beam({x, BOOM, 9}, {0, BOOM + 18, 6}, 1.6f, paint);
    }
    // The girder is centred at z = 13 and 66 long, so it reaches from -20 to 46, far beyond the
    // legs at 9 on the seaward side. The machine house above stands on its top, at BOOM + 3.6.
    mesh.Box({0, BOOM - 1, 0}, {17, 2.2f, 21}, paint).Box({0, BOOM + 1, 13}, {5, 2.6f, 66}, paint);
    mesh.Box({0, BOOM + 3.6f, -12}, {10, 6, 12}, WHITE).Box({0, BOOM - 5, 18}, {5, 6, 6}, GLASS);
    mesh.Beam({0, BOOM + 18, 6}, {0, BOOM + 3, 42}, 0.7f, WHITE)
        .Beam({0, BOOM + 18, 6}, {0, BOOM + 9, -14}, 0.7f, WHITE);
    Hook(mesh, {0, BOOM + 1, 34}, 14);
    return {16, 30, 20};
}

Vec3 JibCrane(MeshBuilder mesh, Color paint, float swing) {
    mesh.BevelBox({}, {15, 3, 15}, 1.5f, DARK_STEEL)
        .Lathe(UP * 3.f, {{5.5f, 0}, {3.4f, 8}, {3.4f, 19}, {5.5f, 21}}, paint);
    // The pedestal ends at 3 + 21 = 24. All that is drawn through `top` turns with the swing,
    // including counterweight and hook.
    MeshBuilder top = mesh.At(UP * 24.f, swing);
    top.Box({0, 0, -2}, {11, 9, 15}, paint)
        .Box({0, 9, -2}, {12, 1, 16}, WHITE)
        .Box({0, 3.5f, 3}, {11.4f, 4, 5.4f}, GLASS);
    top.Box({0, 0, -11}, {9, 6, 4}, DARK_STEEL).Beam({0, 10, -5}, {0, 22, -3}, 1.5f, paint);
    const Vec3 tip{0, 34, 36};
    // The chords lie side by side at x = -2 and 2, so the jib stays centred on the tip, where
    // cable and hook hang.
    Truss(top, {-2, 3, 6}, tip - RIGHT * 2.f, RIGHT * 4.f, 7, paint);
    top.Beam({0, 22, -3}, tip, 0.6f, DARK_STEEL);
    Hook(top, tip, 22);
    return {14, 34, 14};
}

Vec3 Lorry(MeshBuilder mesh, Color paint) {
    mesh.Box({0, 1.6f, 0}, {5, 1.2f, 17}, DARK_STEEL).Box({0, 2.8f, -2.6f}, {6.4f, 6.2f, 12}, WHITE);
    mesh.BevelBox({0, 2, 6.4f}, {6, 5.6f, 5.4f}, 0.8f, paint).Box({0, 4.6f, 7.2f}, {6.2f, 1.9f, 4}, GLASS);
    // One cylinder laid across the lorry, from x = 3.4 to -3.4, serves as both wheels of an axle.
    for (const float z : {-5.5f, 6.f})
        mesh.At({3.4f, 1.6f, z}, Euler(0, 0, 90)).Cylinder({}, 1.7f, 6.8f, DARK_STEEL, 6);
    return {7, 8, 18};
}

Vec3 Crates(MeshBuilder mesh, Rng& rng) {
    for (const Vec3& at : {Vec3(-3, 0, 0), Vec3(3, 0, 1), Vec3(0, 5, 0.4f)}) {
        const Color wood = Shade(TIMBER, rng.Range(0.9f, 1.1f));
        mesh.At(at, rng.Range(-14.f, 14.f))
            .Box({}, Vec3(5), wood)
            .Box(UP * 1.9f, {5.3f, 1.2f, 5.3f}, Shade(wood, 0.8f));
    }
    return {11, 8, 6};
}

void LampPost(MeshBuilder mesh) {
    mesh.Cylinder({}, 0.5f, 13, DARK_STEEL, 4).Ball(UP * 14.f, 1.8f, Rgb(0xFFF2B8), 0);
}

void Fence(MeshBuilder mesh, Vec2 size) {
    for (int side = 0; side < 4; ++side) {
        // Sides 0 and 2 run along X and lie at half the depth, sides 1 and 3 the other way round.
        const float length = size[side % 2], reach = size[1 - side % 2] / 2;
        const int boards = std::max(2, int(length / 12));
        const float board = length / float(boards);
        MeshBuilder run = mesh.At({}, 90.f * float(side)).At({-length / 2, 0, reach});
        for (int i = 0; i < boards; ++i) {
            run.Box({board * (float(i) + 0.5f), 2.6f, 0}, {board, 3.4f, 0.8f}, i % 2 ? WHITE : BARRIER);
            // A post stands at the start of each board and none at the end of the run: the first
            // post of the next side closes the corner.
            run.Box({board * float(i), 0, 0}, {1.4f, 7.4f, 1.4f}, DARK_STEEL);
        }
    }
}

Vec3 Scaffolding(MeshBuilder mesh, Vec3 size) {
    // The walls have got further at the back than at the front.
    mesh.Box({}, {size.x, 1.5f, size.z}, CONCRETE)
        .Box({0, 0, 3 - size.z / 2}, {size.x - 4, size.y * 0.8f, 2.4f}, BRICK);
    mesh.Box({0, 0, size.z / 2 - 3}, {size.x - 4, size.y * 0.25f, 2.4f}, BRICK);
    for (const float side : {-1.f, 1.f}) {
        // The side walls join the high back to the low front. Their top is a third of the depth
        // and shifted back by a quarter, so the back edge stays nearly upright and the front one
        // slopes.
        mesh.Taper({side * (size.x / 2 - 3), 0, 0}, {2.4f, size.y * 0.65f, size.z - 5}, {2.4f, size.z / 3}, BRICK,
                   {0, -size.z / 4});
    }

    const Vec3 corner = size / 2.f + 2.f;
    for (const float z : {-corner.z, corner.z}) {
        for (const float x : {-corner.x, 0.f, corner.x}) mesh.Box({x, 0, z}, {1, size.y + 4, 1}, Rgb(0x7C8FA3));
        mesh.Beam({-corner.x, 0, z}, {0, size.y / 2, z}, 0.8f, Rgb(0x7C8FA3));
        for (const float y : {size.y / 2, size.y}) mesh.Box({0, y, z}, {size.x + 7, 0.8f, 4}, TIMBER);
    }
    // These planks lie 0.8 higher, on top of those along the front and back, which are 0.8 thick.
    for (const float x : {-corner.x, corner.x}) mesh.Box({x, size.y + 0.8f, 0}, {4, 0.8f, size.z + 7}, TIMBER);
    return size * Vec3(1, 0.7f, 1);
}

Vec3 TowerCrane(MeshBuilder mesh) {
    constexpr float JIB = 56;
    mesh.Box({}, {12, 3, 12}, CONCRETE);
    // Two trusses 4.4 wide and 4.4 apart give the four corner posts of a square mast.
    for (const float z : {-2.2f, 2.2f}) Truss(mesh, {-2.2f, 3, z}, {-2.2f, JIB, z}, RIGHT * 4.4f, 9, WARNING);
    Truss(mesh, {-18, JIB, 0}, {46, JIB, 0}, UP * 4.f, 12, WARNING);
    mesh.Box({-15, JIB - 5, 0}, {7, 6, 5}, CONCRETE).Box({4, JIB - 6, 2}, {6, 6, 6}, GLASS);
    mesh.Taper(UP * JIB, {4.4f, 15, 4.4f}, {1, 1}, WARNING).Beam(UP * (JIB + 15), {34, JIB + 4, 0}, 0.6f, DARK_STEEL);
    Hook(mesh, {36, JIB, 0}, 16);
    return {8, 40, 8};
}

Vec3 BuildingMaterials(MeshBuilder mesh) {
    mesh.Lathe({-8, 0, 0}, {{9, 0}, {4, 5.5f}, {0, 7}}, SAND, 7);
    for (int layer = 0; layer < 3; ++layer) {
        // Layers are 1.2 thick but 1.4 apart, and each is turned 7 degrees further than the one
        // below, so the stack looks loose.
        mesh.At({9, 1.4f * float(layer), 2}, 7.f * float(layer))
            .Box({}, {6, 1.2f, 17}, Shade(TIMBER, layer % 2 ? 0.9f : 1));
    }
    mesh.Box({1, 0, -9}, {6, 4.5f, 5}, BRICK);
    return {24, 5, 16};
}

}  // namespace content::dockside
