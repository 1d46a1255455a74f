/*
 * Builds the errands' meshes out of simple solids. Each public function starts an empty
 * MeshBuilder, lets helpers draw into it and returns what Finish gives. Some helpers take a
 * builder by value: they get one moved or turned by At, draw around their own origin, and their
 * shapes still land in the same mesh. A Relic's number picks functions and colours from arrays, so
 * those arrays must keep the order of the enum. The islets, their pedestal and whatever stands on
 * them agree through GROUND and PEDESTAL_TOP.
 */
#include "content/quest/ArtifactModels.h"

#include "engine/base/Rng.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Polygon.h"

namespace content::models {

using namespace engine;

namespace {

constexpr Color GOLD = Rgb(0xFFC933), DARK_GOLD = Rgb(0xE09A1A), JADE = Rgb(0x2FD6A0), INK = Rgb(0x17324D);
constexpr Color MARBLE = Rgb(0xF3EBDA), WORN_MARBLE = Rgb(0xCFC4AE), ROCK = Rgb(0x97A0A8), WOOD = Rgb(0x9A6A3C);
constexpr Color SAND = Rgb(0xF4DFA5), GRASS = Rgb(0x7CC85A), LEAF = Rgb(0x45A854), CORAL = Rgb(0xE0483C);
// The height of an islet's grass. Homes, palms and columns stand on it, and KEEPER_SPOT has the
// same 8 as its height, so the two must change together.
constexpr float GROUND = 8;

void AddIdol(MeshBuilder& mesh) {
    mesh.BevelBox({}, {13, 2.5f, 10}, 0.8f, DARK_GOLD).Taper({0, 2.5f, 0}, {9, 6, 7}, {7, 5}, GOLD);
    mesh.BevelBox({0, 8, 0}, {11, 9, 8}, 1.6f, GOLD).Box({0, 9.5f, -4}, {5, 1.2f, 0.6f}, DARK_GOLD);
    for (const float side : {-1.f, 1.f}) {
        mesh.Ball({side * 2.6f, 13.5f, -3.8f}, 1.5f, JADE, 0).Ball({side * 6, 12, 0}, 1.8f, DARK_GOLD, 0);
        mesh.Beam({side * 4.5f, 7, 0}, {side * 1.5f, 4.5f, -4}, 2, DARK_GOLD);
    }
    // Five rays fan out from -60 to 60 degrees in steps of 30. The odd ones are coral: -1 % 2 is
    // -1, which still counts as true.
    for (int ray = -2; ray <= 2; ++ray)
        mesh.At({0, 13, 1}, Euler(0, 0, float(ray) * 30)).Cone({0, 3, 0}, 2.4f, 9, ray % 2 ? CORAL : GOLD, 4);
}

void AddPearl(MeshBuilder& mesh) {
    // One valve is seven long ribs that spread from -57 to 57 degrees around the hinge. The
    // builder comes by value, so the temporary that At returns can be passed in.
    const auto addValve = [](MeshBuilder valve) {
        for (int rib = -3; rib <= 3; ++rib) {
            const Color color = rib % 2 ? Rgb(0xFF9DBB) : Rgb(0xFFC2D4);
            valve.At({}, float(rib) * 19).Ball({0, 0, -8}, {2.6f, 1.8f, 9}, Shade(color, 0.85f), color, 0);
        }
    };
    addValve(mesh.At({0, 2, 6}));
    // The same valve from the same hinge, tipped by 105 degrees to make the raised lid.
    addValve(mesh.At({0, 2, 6}, Euler(105, 0, 0)));
    mesh.Ball({0, 7.5f, -2}, Vec3(5.2f), Rgb(0xC9D8FF), WHITE);
}

void AddTrident(MeshBuilder& mesh) {
    mesh.Ball({0, 1, 0}, {6.5f, 4, 5.5f}, Shade(ROCK, 0.8f), ROCK, 0).Cylinder({}, 1.1f, 25, GOLD, 6);
    mesh.Beam({-6, 18, 0}, {6, 18, 0}, 2, GOLD).Ball({0, 17.5f, -1}, 2.4f, Rgb(0x4DD8FF), 0);
    mesh.Cone({0, 24, 0}, 2.3f, 6, GOLD, 4).Cylinder({0, 9, 0}, 1.7f, 3, DARK_GOLD, 6);
    // The side prongs reach from 17 to 23 and their tips begin at 22.5. The overlap of half a unit
    // leaves no gap, as does the middle tip at 24 on a shaft of 25.
    for (const float side : {-6.f, 6.f})
        mesh.Cylinder({side, 17, 0}, 1, 6, GOLD, 6).Cone({side, 22.5f, 0}, 2, 5, GOLD, 4);
}

void AddPalm(MeshBuilder tree) {
    const Vec3 crown{5, 30, 0};
    // The upper half of the trunk starts half a unit below the end of the lower one, which hides
    // the joint where the trunk bends.
    tree.Beam({}, {1.5f, 16, 0}, 3.2f, WOOD).Beam({1.5f, 15.5f, 0}, crown, 2.6f, WOOD);
    for (int leaf = 0; leaf < 6; ++leaf) {
        // Each leaf is centred 9 out from the crown and is 10 long to either side, so its inner
        // end passes the crown by 1 and the six leaves join.
        tree.At(crown, Euler(18, float(leaf) * 60, 0)).Ball({0, 0, 9}, {3.8f, 1.2f, 10}, Shade(LEAF, 0.8f), LEAF, 0);
    }
}

void AddIslet(MeshBuilder& mesh, std::uint64_t seed) {
    // The seed fixes the shore and the rocks, since both draw from this one generator. An extra
    // draw before the rocks would move and resize them.
    Rng rng(seed);
    polygon::Outline shore;
    for (int i = 0; i < 11; ++i) {
        const float angle = 2 * PI * float(i) / 11;
        // With a radius of 62, the eleven corners lie between about 58.3 and 67 from the middle.
        shore.push_back(Vec2(std::cos(angle), std::sin(angle)) * ISLET_RADIUS * rng.Range(0.94f, 1.08f));
    }
    shore = polygon::Rounded(shore, 1);
    // The shallows and the foam are the shore made wider by 16 and by 4. They lie at different
    // heights, 0.3 and 0.6, so that the foam shows above the shallows.
    mesh.Polygon(polygon::Offset(shore, 16), 0.3f, Rgb(0x6FDDE0)).Polygon(polygon::Offset(shore, 4), 0.6f, WHITE);
    mesh.Prism(shore, 0, 3, Shade(SAND, 0.9f), SAND);
    mesh.Prism(polygon::Offset(shore, -10), 3, GROUND, Rgb(0xB98B55), GRASS);
    for (int i = 0; i < 5; ++i) {
        const Vec2 at = rng.Pick(shore) * 0.97f;
        mesh.Ball(AtHeight(at, 2), Vec3(rng.Range(4.f, 8.f)), Shade(ROCK, 0.8f), ROCK, 0);
    }

    const Vec3 foot = AtHeight(Flat(PEDESTAL_TOP), GROUND);
    mesh.Lathe(foot, {{17, 0}, {17, 3}, {13, 3}, {13, 6}}, WORN_MARBLE);
    // Profile points are a radius and a height above the foot. The last one is 21 - 8 = 13 up,
    // which brings the marble exactly to PEDESTAL_TOP, where the artifact rests.
    mesh.Lathe(foot, {{9, 6}, {8, 10}, {11, 11}, {11, PEDESTAL_TOP.y - GROUND}}, MARBLE);
}

void AddColumn(MeshBuilder& mesh, Vec3 foot, float height) {
    // The shaft starts at the foot like the base does, so the height given includes the 3 of the
    // base.
    mesh.Box(foot, {11, 3, 11}, WORN_MARBLE).Cylinder(foot, 4, height, MARBLE);
}

void AddExplorersCamp(MeshBuilder home) {
    // The roof is 32 deep, so its front is at -16. The dark entrance lies 0.2 before it, or the
    // two would share a plane.
    home.Roof({}, {38, 24, 32}, Rgb(0xFF9F43)).Triangle({-8, 0, -16.2f}, {0, 18, -16.2f}, {8, 0, -16.2f}, INK);
    home.Cylinder({0, 0, -17}, 0.7f, 38, WOOD, 4).Box({6, 31, -17}, {12, 6.5f, 0.6f}, CORAL);
    home.BevelBox({-26, 0, -6}, Vec3(9), 0.8f, WOOD)
        .At({-25, 9, -6}, 25)
        .BevelBox({}, Vec3(6), 0.6f, Shade(WOOD, 1.2f));
}

void AddDiversHut(MeshBuilder home) {
    home.Cylinder({}, 16, 16, Rgb(0xE9C58B)).Box({0, 0, -15}, {8, 12, 2}, Rgb(0x2AA7B8));
    home.Lathe({0, 14, 0}, {{23, 0}, {12, 10}}, Rgb(0xD9A441)).Cone({0, 22, 0}, 15, 13, Rgb(0xEDBB55));
    home.Ball({-26, 3, -4}, {5, 4, 5}, Rgb(0xFF9DBB), Rgb(0xFFC2D4), 0);
}

void AddLighthouse(MeshBuilder home) {
    for (int band = 0; band < 4; ++band) {
        // Each band narrows by 1 over its height of 10, and the next begins with that radius: 13
        // to 12, then 12 to 11. The tower tapers without a step up to 40, where the lamp room
        // starts.
        const float radius = 13 - float(band);
        home.Lathe({0, float(band) * 10, 0}, {{radius, 0}, {radius - 1, 10}}, band % 2 ? CORAL : WHITE);
    }
    home.Cylinder({0, 40, 0}, 12, 2, INK).Cylinder({0, 42, 0}, 6.5f, 8, Rgb(0xFFF0A0)).Cone({0, 50, 0}, 9, 8, CORAL);
    home.Box({0, 0, -12}, {6, 9, 2}, WOOD);
    home.Box({-21, 0, 0}, {20, 11, 16}, WHITE).At({-21, 11, 0}, 90).Roof({}, {19, 8, 23}, Rgb(0x3D6FB4));
}

void AddHat(MeshBuilder head, Relic relic) {
    // Coordinates are those of the head, a ball of radius 7.5 around the origin, so hat and beard
    // tilt with the face.
    switch (relic) {
        case Relic::Idol:
            head.Lathe({0, 4, 1}, {{11, 0}, {7.5f, 1.5f}, {6.5f, 5}, {0, 7.5f}}, Rgb(0xF0DDAA), 10);
            head.Ball({0, -2.5f, -6.6f}, {4, 1.2f, 1.4f}, WOOD, WOOD, 0);
            break;
        case Relic::Pearl:
            head.Ball({0, 2, 2.2f}, {8.4f, 7, 7.4f}, Rgb(0x3A2A24), Rgb(0x54392E))
                .Ball({0, 9.5f, 4}, 3.6f, Rgb(0x54392E), 0);
            head.Ball({5.5f, 5.5f, -3.5f}, 2.6f, Rgb(0xFF7FA8), 0);
            break;
        case Relic::Trident:
            head.Lathe({0, 4, 1}, {{7, 0}, {7, 2}}, INK, 10).Lathe({0, 6, 1}, {{7, 0}, {8.6f, 2.5f}}, WHITE, 10);
            head.Ball({0, 6, -6.3f}, 1.4f, GOLD, 0).Ball({0, -5.5f, -4}, {5.6f, 4.4f, 3.6f}, WORN_MARBLE, WHITE, 0);
            break;
    }
}

}  // namespace

Asset<Mesh> Artifact(Relic relic) {
    MeshBuilder mesh;
    MeshBuilder closed = mesh.Closed();
    std::array{AddIdol, AddPearl, AddTrident}[std::size_t(relic)](closed);
    return mesh.Finish();
}

Asset<Mesh> ShrineIslet() {
    MeshBuilder mesh;
    AddIslet(mesh, 7);
    AddColumn(mesh, {-30, GROUND, 14}, 34);
    AddColumn(mesh, {-4, GROUND, 20}, 34);
    // The lintel lies on the two tall columns. Its middle is halfway between their feet, (-17,
    // 17), and it is turned by 13 degrees because one foot is 26 further along x and 6 further
    // along z.
    mesh.At({-17, GROUND + 34, 17}, -13)
        .BevelBox({}, {42, 6, 12}, 1, WORN_MARBLE)
        .Ball({-10, 6, 0}, {8, 3, 6}, LEAF, GRASS, 0);
    AddColumn(mesh, {20, GROUND, 4}, 20);
    AddColumn(mesh, {28, GROUND, -18}, 10);
    // A fallen column, laid on its side. Its radius is 4 but its axis is 3.5 above the grass, so
    // it sinks in by half a unit.
    mesh.At({10, GROUND + 3.5f, -36}, Euler(0, -20, -90)).Closed().Cylinder({}, 4, 17, MARBLE);
    AddPalm(mesh.At({20, GROUND, 32}, -20, 1.15f));
    mesh.Ball({-40, GROUND + 2, -4}, {7, 6, 7}, LEAF, GRASS, 0).Ball({36, GROUND + 2, 14}, {8, 6, 7}, LEAF, GRASS, 0);
    return mesh.Finish();
}

Asset<Mesh> KeeperIslet(Relic relic) {
    MeshBuilder mesh;
    // Seeds 20 to 22 give each keeper a shore of its own, other than the shrine's with seed 7.
    AddIslet(mesh, 20 + std::size_t(relic));
    std::array{AddExplorersCamp, AddDiversHut, AddLighthouse}[std::size_t(relic)](mesh.At({0, GROUND, 22}));
    AddPalm(mesh.At({34, GROUND, 18}, 20));
    mesh.Ball({-40, GROUND + 2, 2}, {6, 5, 6}, LEAF, GRASS, 0);
    return mesh.Finish();
}

Asset<Mesh> Keeper(Relic relic) {
    const Color coat = std::array{Rgb(0xC9A35E), Rgb(0x2AA7B8), Rgb(0x2B4F8C)}[std::size_t(relic)];
    const Color skin = std::array{Rgb(0xF2B98A), Rgb(0xB9794E), Rgb(0xFFCFA8)}[std::size_t(relic)];
    MeshBuilder mesh;
    mesh.Lathe({0, 3, 0}, {{6.5f, 0}, {6, 6}, {3.5f, 12}}, coat).Cylinder({0, 6, 0}, 6.6f, 1.6f, DARK_GOLD);
    mesh.Beam({-4, 13, 0}, {-9, 7, -2}, 3, coat).Ball({-9, 6.5f, -2}, 2.2f, skin, 0);
    mesh.Beam({4, 13, 0}, {11, 19, -2}, 3, coat).Ball({11.5f, 20, -2}, 2.4f, skin, 0);

    // The face is turned up, to be seen from above.
    MeshBuilder head = mesh.At({0, 21, 0}, Euler(25, 0, 0));
    head.Ball({}, 7.5f, skin).Ball({0, -1, -7.4f}, 1.4f, Shade(skin, 0.9f), 0);
    for (const float side : {-2.8f, 2.8f}) {
        head.Ball({side, 1, -6.6f}, 1.1f, INK, 0);
        // The feet go into the mesh and not into the head, since they must not tilt with the face.
        // The loop is shared because eyes and feet are equally far apart.
        mesh.BevelBox({side, 0, -1}, {4.4f, 3.5f, 7}, 1, INK);
    }
    AddHat(head, relic);
    return mesh.Finish();
}

Asset<Mesh> Gem() {
    MeshBuilder mesh;
    // The parts share the radii 0.3 and 0.27 where they meet, and reach from -0.5 to 0.5. A scale
    // given to the gem is therefore its height.
    mesh.Lathe({}, {{0, -0.5f}, {0.3f, -0.1f}}, Rgb(0x9A4DF0), 6)
        .Lathe({}, {{0.3f, -0.1f}, {0.27f, 0.2f}}, Rgb(0xBE72FF), 6);
    mesh.Cone({0, 0.2f, 0}, 0.27f, 0.3f, Rgb(0xE0B4FF), 6);
    return mesh.Finish();
}

}  // namespace content::models
