/*
 * Builds the meshes of things met at sea out of simple solids. Each function stacks shapes in a
 * MeshBuilder of its own, in local coordinates, and returns the finished mesh; they share only the
 * colours and Around. The whale and the gate come in separate parts, and the constants in the
 * header say where those fit together, so the shapes here have to agree with them.
 */
#include "content/quest/SeaModels.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/Polygon.h"

namespace content::models {

using namespace engine;

namespace {

constexpr Color GOLD = Rgb(0xFFC933), DARK_GOLD = Rgb(0xE09A1A), INK = Rgb(0x17324D);
constexpr Color STONE = Rgb(0xEFE6D6), WORN_STONE = Rgb(0xC4BAA8), ROCK = Rgb(0x8791A0), VIOLET = Rgb(0x7B4BC9);
constexpr Color WHALE_BACK = Rgb(0x5580C4), WHALE_BELLY = Rgb(0xA9C8E4);

// Measured from +Z toward +X: 0 degrees gives (0, y, radius) and 90 gives (radius, y, 0).
Vec3 Around(float degrees, float radius, float y = 0) {
    return Euler(0, degrees, 0) * Vec3(0, y, radius);
}

}  // namespace

Asset<Mesh> Arrow() {
    const polygon::Outline outline =
        polygon::Anticlockwise(polygon::Outline{{0, 17}, {14, 0}, {6, 0}, {6, -13}, {-6, -13}, {-6, 0}, {-14, 0}});
    MeshBuilder mesh;
    // The lower prism is 2 wider all round and 3 high, so it shows as a dark border below the
    // golden one on top.
    mesh.Prism(polygon::Offset(outline, 2), 0, 3, INK, WHITE).Prism(outline, 3, 5, DARK_GOLD, GOLD);
    return mesh.Finish();
}

Asset<Mesh> GoalRing() {
    MeshBuilder mesh;
    // The white band reaches from 62 to 77 and the gold from 64 to 75, which leaves a white edge
    // of 2 on both sides.
    mesh.Ring({}, 48, 62, WithAlpha(GOLD, 0), WithAlpha(GOLD, 0.55f), 36).Ring({}, 62, 77, WHITE, WHITE, 36);
    for (float angle = 0; angle < 360; angle += 5) {
        // Leaves out one slot of 5 degrees in every 30, which makes 12 dashes of 25 degrees each.
        // The angles are whole numbers, so the cast loses nothing.
        if (int(angle) % 30 == 0) continue;
        mesh.Quad(Around(angle, 64), Around(angle, 75), Around(angle + 5, 75), Around(angle + 5, 64), GOLD);
    }
    return mesh.Finish();
}

Asset<Mesh> Buoy() {
    MeshBuilder mesh;
    // The sections stack by height: red to 7, white to 14, red to 21, then the mast. A change to
    // one moves the start of the next.
    mesh.Ring({0, 0.5f, 0}, 0, 15, WHITE, WHITE, 10).Lathe({}, {{10, 0}, {12, 4}, {9, 7}}, Rgb(0xE0483C), 10);
    mesh.Lathe({}, {{7, 7}, {5.5f, 14}}, WHITE).Lathe({}, {{5.5f, 14}, {4, 21}}, Rgb(0xE0483C));
    mesh.Cylinder({0, 21, 0}, 1, 22, INK, 4).Ball({0, 25, 0}, 4, GOLD, 0);
    return mesh.Finish();
}

Asset<Mesh> Whirlpool(Color rim, Color heart) {
    constexpr int ARMS = 5, STEPS = 14;
    MeshBuilder mesh;
    mesh.Ring({0, 0.5f, 0}, WHIRLPOOL_RADIUS * 0.2f, WHIRLPOOL_RADIUS, heart, rim, 28);
    mesh.Ring({0, 0.5f, 0}, 0, WHIRLPOOL_RADIUS * 0.2f, heart, heart, 28);

    // One edge point of an arm, with side 1 for the outer edge and -1 for the inner. The sine
    // makes the arm pointed at both ends and widest at about 0.7 of its length. Halfway, at step
    // 7, the middle line is at radius 80 * 0.63 = 50.4, the half width is about 3.5, and the arm
    // has turned back by 115 degrees.
    const auto edgeOf = [](int arm, int step, float side) {
        const float along = float(step) / STEPS;
        const float halfWidth = 5 * std::sin(PI * along * along);
        const float radius = WHIRLPOOL_RADIUS * Lerp(0.08f, 1.18f, along) + side * halfWidth;
        return Around(360.f * float(arm) / ARMS - along * 230, radius, 1);
    };
    for (int arm = 0; arm < ARMS; ++arm) {
        for (int step = 0; step < STEPS; ++step) {
            // Each quad ends on the points where the next begins, so an arm has no gaps.
            mesh.Quad(edgeOf(arm, step, 1), edgeOf(arm, step, -1), edgeOf(arm, step + 1, -1), edgeOf(arm, step + 1, 1),
                      Lerp(rim, WHITE, 0.3f + float(step) / STEPS));
        }
    }
    return mesh.Finish();
}

Asset<Mesh> StandingStones(Color runes) {
    MeshBuilder mesh;
    for (int i = -2; i <= 2; ++i) {
        // Heights run 36, 47, 58, 47, 36, with the tallest in the middle of the arc.
        const float height = 58 - 11 * float(std::abs(i));
        // A stone turns by only half its angle along the arc, so the outermost, at 72 degrees, is
        // turned by 36.
        MeshBuilder stone = mesh.At(Around(float(i) * 36, WHIRLPOOL_RADIUS * 1.32f), float(i) * 18);
        stone.Ring({0, 0.4f, 0}, 0, 17, WHITE, WHITE, 9).Ball({}, {14, 7, 12}, Shade(ROCK, 0.7f), ROCK, 0);
        stone.Taper({}, {17, height, 11}, {12, 11}, ROCK)
            .Taper({0, height, 0}, {12, 6, 11}, {3, 3}, Shade(ROCK, 1.15f));
        // Two diamonds on the side toward the whirlpool. The box starts 3 below the turning point,
        // which centres its 6 units there before the turn of 45 degrees.
        for (const float y : {0.4f, 0.72f})
            stone.At({0, height * y, -5.5f}, Euler(0, 0, 45)).Box({0, -3, 0}, {6, 6, 1.2f}, runes);
    }
    return mesh.Finish();
}

Asset<Mesh> WhaleBody() {
    MeshBuilder mesh;
    mesh.Ball({0, 0, 14}, {22, 19, 32}, WHALE_BELLY, WHALE_BACK)
        .Ball({0, 0, -14}, {15, 14, 28}, WHALE_BELLY, WHALE_BACK);
    mesh.Taper({0, 11, -16}, {3, 9, 13}, {0.6f, 2}, WHALE_BACK, {0, -7});
    // Sunk by 1 with a half height of 1.2, so only the top 0.2 rises above the blowhole's point.
    mesh.Ball(WHALE_BLOWHOLE - UP, {2.6f, 1.2f, 2}, INK, INK, 0);
    // The sign mirrors position and turn alike, so one pass makes the eye and fin of one side.
    for (const float side : {-1.f, 1.f}) {
        mesh.Ball({side * 15.5f, 9, 29}, 3, WHITE, 0).Ball({side * 17, 9.8f, 30}, 1.9f, INK, 0);
        mesh.At({side * 19, 3, 10}, side * 125).Ball({0, 0, 9}, {6, 2, 14}, WHALE_BELLY, WHALE_BACK, 0);
    }
    return mesh.Finish();
}

Asset<Mesh> WhaleTail() {
    MeshBuilder mesh;
    // Reaches 12 ahead of the joint into the body, which keeps the seam covered as the tail turns.
    mesh.Ball({0, 0, -10}, {8, 8, 22}, WHALE_BELLY, WHALE_BACK);
    for (const float side : {-1.f, 1.f})
        mesh.At({0, 1, -27}, side * 122).Ball({0, 0, 10}, {8, 2.4f, 16}, WHALE_BELLY, WHALE_BACK, 0);
    return mesh.Finish();
}

Asset<Mesh> WhaleFoam() {
    MeshBuilder mesh;
    // The body spans -42 to 46 along Z, so its middle is at 2. Stretched by 1.9, the white disc of
    // 26 reaches 49.4 each way, a little beyond nose and rump.
    mesh.At({0, 0, 2}, NO_ROTATION, {1, 1, 1.9f})
        .Ring({}, 0, 26, WHITE, WHITE, 14)
        .Ring({}, 26, 36, WithAlpha(WHITE, 0.5f), CLEAR, 14);
    return mesh.Finish();
}

Asset<Mesh> GateTower() {
    constexpr float R = GATE_TOWER_RADIUS;
    MeshBuilder mesh;
    mesh.Ring({0, 0.4f, 0}, 0, R + 14, WHITE, WHITE, 12);
    for (int i = 0; i < 7; ++i)
        mesh.Ball(Around(float(i) * 53, R), Vec3(12 + float(i % 3) * 3), Shade(ROCK, 0.7f), ROCK, 0);
    mesh.Lathe({}, {{R, 0}, {R - 4, 20}}, WORN_STONE).Lathe({}, {{R - 8, 20}, {R - 13, 78}}, STONE);
    // The violet band has a radius of 35.5 where the tapering wall has about 34, so it stands out
    // instead of vanishing inside.
    mesh.Cylinder({0, 44, 0}, R - 8.5f, 9, VIOLET).Lathe({}, {{R - 13, 76}, {R - 5, 84}, {R - 5, 90}}, WORN_STONE);
    for (int i = 0; i < 8; ++i) {
        MeshBuilder face = mesh.At({}, float(i) * 45);
        face.BevelBox({0, 90, R - 12}, {14, 9, 8}, 1.2f, STONE).Box({0, 60, R - 14}, {5, 11, 4}, INK);
    }
    // The last height is taken from the constant, so the top stays at GATE_TOWER_HEIGHT whatever
    // its value.
    mesh.Lathe({0, 90, 0}, {{17, 0}, {10, 8}, {16, GATE_TOWER_HEIGHT - 90}}, GOLD);
    return mesh.Finish();
}

Asset<Mesh> GateLeaf(float length) {
    MeshBuilder mesh;
    const float middle = length / 2;
    mesh.Box({middle, 0.2f, 0}, {length, 0.4f, 58}, WHITE)
        .Taper({middle, 0, 0}, {length, 12, 50}, {length, 42}, WORN_STONE);
    mesh.Taper({middle, 12, 0}, {length, 34, 40}, {length, 16}, VIOLET).Box({middle, 46, 0}, {length, 4, 12}, GOLD);
    // One bay for each full 66 of length, but at least one, which also keeps the division below
    // from dividing by zero. A length of 200 gives 3.
    const int bays = std::max(int(length / 66), 1);
    for (int i = 1; i <= bays; ++i) {
        // Half a post's width is taken off, so the last post ends flush with the leaf. For 200 the
        // posts stand at about 57.7, 124.3 and 191.
        const float x = length * float(i) / float(bays) - 9;
        mesh.Taper({x, 0, 0}, {18, 56, 54}, {16, 24}, STONE).Cone({x, 56, 0}, 9, 20, GOLD, 4);
    }
    return mesh.Finish();
}

Asset<Mesh> GateSocket() {
    MeshBuilder mesh;
    mesh.Ring({0, 0.4f, 0}, 0, 22, WHITE, WHITE, 10).Lathe({}, {{17, 0}, {15, 8}}, WORN_STONE);
    mesh.Lathe({}, {{10, 8}, {9, 20}, {14, 24}}, STONE).Cylinder({0, 24, 0}, 10, 1, Rgb(0x3A2466));
    for (int i = 0; i < 4; ++i) {
        MeshBuilder claw = mesh.At({}, 45 + float(i) * 90);
        // Each claw leans out from 10 to 15 and then back in to 11, with its tip 5 above
        // SOCKET_HEIGHT.
        claw.Beam({0, 22, 10}, {0, 31, 15}, 3, GOLD).Beam({0, 30, 15}, {0, SOCKET_HEIGHT + 5, 11}, 2.2f, GOLD);
    }
    return mesh.Finish();
}

}  // namespace content::models
