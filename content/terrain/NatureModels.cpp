/*
 * Shapes low-poly plants, rocks, ice and a wreck from a few simple solids with fixed measures.
 * Each function adds to the builder it is given, with y up and the ground at 0; At yields a
 * builder that moves, turns or scales what is added through it, into the same mesh. Scenery copies
 * the finished models into its chunks.
 */
#include "content/terrain/NatureModels.h"

#include "content/Palette.h"

namespace content::nature {

using namespace engine;

namespace {

// Taken by value, as callers pass the result of At, whose scale then applies to all three spires.
void Spires(MeshBuilder mesh, Color tall, Color low) {
    const std::vector<Vec2> profile{{3, 0}, {4.4f, 15}, {0, 23}};
    mesh.Lathe({}, profile, tall, 4);
    mesh.At({4, 0, -1}, Euler(0, 20, -28), Vec3(0.7f)).Lathe({}, profile, low, 4);
    mesh.At({-4, 0, -2}, Euler(-16, 0, 30), Vec3(0.55f)).Lathe({}, profile, low, 4);
}

}  // namespace

void Pine(MeshBuilder& mesh) {
    mesh.Lathe({}, {{1.8f, 0}, {0, 20}}, palette::WOOD, 3);
    // Each cone starts below the tip of the one beneath: the first runs from 6 to 23, the second
    // starts at 15.
    mesh.Cone({0, 6, 0}, 12, 17, Rgb(0x2E8F56), 6)
        .Cone({0, 15, 0}, 9, 15, Rgb(0x3AA362), 6)
        .Cone({0, 23, 0}, 6, 13, Rgb(0x4AB56C), 6);
}

void Oak(MeshBuilder& mesh) {
    mesh.Lathe({}, {{2.6f, 0}, {0, 26}}, palette::WOOD, 4);
    mesh.Ball({0, 21, 0}, {13, 12, 13}, Rgb(0x35944A), Rgb(0x6CCB4F), 0);
}

void Palm(MeshBuilder& mesh) {
    const Vec3 crown{5, 29, 0};
    // The last argument shifts the trunk's top sideways by (5, 0), to meet the crown where the
    // fronds begin.
    mesh.Taper({}, {3.6f, crown.y, 3.6f}, Vec2(2), Rgb(0xB98A55), Flat(crown));
    for (int frond = 0; frond < 6; ++frond) {
        MeshBuilder leaf = mesh.At(crown, 60.f * float(frond));
        const Color green = frond % 2 ? Rgb(0x2FA851) : Rgb(0x48BE55);
        // A frond rises by 3, then droops to 3 below the crown. Both halves wind the same way seen
        // from above.
        leaf.Triangle({}, {-4, 3, 9}, {4, 3, 9}, green).Triangle({-4, 3, 9}, {0, -3, 19}, {4, 3, 9}, green);
    }
}

void Bush(MeshBuilder& mesh) {
    mesh.Lathe({}, {{7, 0}, {6, 5}, {0, 8}}, Rgb(0x55B24C), 5);
}

void Boulder(MeshBuilder& mesh) {
    mesh.Taper({}, {15, 9, 12}, {8, 6}, palette::ROCK, {1, 1});
    mesh.At({9, 0, -4}, 35).Taper({}, {8, 5, 7}, {4, 3}, Shade(palette::ROCK, 1.1f));
}

void Crag(MeshBuilder& mesh) {
    mesh.Lathe({}, {{15, 0}, {9, 20}, {0, 42}}, Rgb(0x59617E), 5).Cone({14, 0, -6}, 9, 22, Rgb(0x737B99), 4);
}

void Crystals(MeshBuilder& mesh) {
    Spires(mesh.At({}), Rgb(0xB48CFF), Rgb(0x6FF2DC));
}

void Wreck(MeshBuilder& mesh) {
    constexpr Color TIMBER = Rgb(0x8A6A52);
    mesh.Beam({0, 1, -22}, {0, 1, 20}, 3, TIMBER).Beam({0, 1, 20}, {0, 15, 29}, 3, TIMBER);
    for (const float z : {-16.f, -6.f, 4.f, 14.f}) {
        for (const float side : {-1.f, 1.f})
            mesh.Beam({0, 1, z}, {side * 9, 4, z}, 2, TIMBER).Beam({side * 9, 4, z}, {side * 12, 14, z}, 2, TIMBER);
    }
    const Vec3 head{8, 38, -2}, tack{3, 15, -1}, clew{7, 26, -19};
    // The sail is added twice with opposite winding, to be seen from both sides.
    mesh.Beam({}, head, 2, TIMBER).Triangle(tack, head, clew, palette::MIST).Triangle(clew, head, tack, palette::MIST);
}

void IceSpires(MeshBuilder& mesh) {
    Spires(mesh.At({}, 0, 1.7f), Rgb(0x9FDDF7), Rgb(0xC4ECFC));
}

void Penguins(MeshBuilder& mesh) {
    for (const Vec3& at : {Vec3(0), Vec3(11, 0, 5), Vec3(-8, 0, 9)}) {
        // The place also sets the heading: 0, 66 and -48 degrees, so that they don't all look one
        // way. The white front sits 1.6 forward, enough to stand out from the dark body.
        mesh.At(at, 6 * at.x)
            .Lathe({}, {{3, 0}, {3.8f, 4}, {2.4f, 11}, {0, 13}}, palette::INK, 5)
            .Lathe({0, 0, -1.6f}, {{2.4f, 0}, {2.9f, 4}, {0, 10}}, WHITE, 5)
            .Triangle({1, 11, -2}, {0, 10, -5.5f}, {-1, 11, -2}, palette::ORANGE);
    }
}

void IceBlock(MeshBuilder& mesh) {
    mesh.Taper({}, {30, 22, 24}, {14, 10}, Rgb(0xDFF3FF), {4, 0});
    mesh.At({-16, 0, -8}, 30).Taper({}, {16, 11, 14}, {8, 6}, Rgb(0xC4E6F8));
}

}  // namespace content::nature
