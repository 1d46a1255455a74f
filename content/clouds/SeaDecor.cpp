/*
 * Reads and builds the decor of the sea: circling boats, wheeling gulls, a balloon and buoys. The
 * functions that take a mesh builder only describe shapes, which `Shared` turns into models for
 * the objects. `MakeDecor` then gives each kind its motion and the component that ties it to the
 * clouds.
 */
#include "content/clouds/SeaDecor.h"

#include "content/Layers.h"
#include "content/Models.h"
#include "content/Palette.h"
#include "content/effects/Effects.h"
#include "content/effects/Motion.h"
#include "presentation/tweens/WaterObjectTween.h"
#include "world/switches/CloudSwitches.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

// Its length is also the number of boats in a regatta, while the balloon uses the first two
// colors.
constexpr std::array SAIL_COLORS{palette::HULL_RED, palette::GOLD, Rgb(0x9B6BE8)};

void Buoy(MeshBuilder& mesh) {
    mesh.Ring(UP * 0.8f, 0, 12, palette::FOAM, palette::FOAM, 10);
    // From here up, each piece starts where the one below ends: -2 + 7 = 5, 5 + 7 = 12, 12 + 7 =
    // 19, and the rod of 4 carries the ball at 23.
    mesh.Lathe(-UP * 2.f, {{8, 0}, {9.5f, 4}, {7, 7}}, palette::HULL_RED, 10);
    mesh.Lathe(UP * 5.f, {{5, 0}, {3.8f, 7}}, WHITE).Lathe(UP * 12.f, {{3.8f, 0}, {2.6f, 7}}, palette::HULL_RED);
    mesh.Cylinder(UP * 19.f, 4, 1.2f, palette::INK).Ball(UP * 23.f, 3.2f, palette::GOLD, 0);
}

void SailingBoat(MeshBuilder mesh, Color jib) {
    constexpr std::array<Vec2, 7> HULL{{{-4, -13}, {4, -13}, {5.6f, -2}, {4, 8}, {0, 16}, {-4, 8}, {-5.6f, -2}}};
    mesh.Prism(HULL, -1, 4.5f, WHITE, Rgb(0xE3BC84)).BevelBox({0, 4.5f, -4}, {5.5f, 3, 8}, 1, WHITE);
    mesh.Box({0, 4, 3}, {1, 32, 1}, palette::WOOD);
    const auto sail = [&](Vec3 tack, Vec3 head, Vec3 clew, Color color) {
        // Both windings, so that the sail has a face on either side.
        mesh.Triangle(tack, head, clew, color).Triangle(clew, head, tack, color);
    };
    sail({0, 9, 2}, {0, 36, 2.5f}, {7, 9, -13}, WHITE);
    sail({0, 6, 15}, {0, 32, 3.5f}, {7, 7, 4}, jib);
}

void Regatta(MeshBuilder& mesh) {
    for (std::size_t i = 0; i < SAIL_COLORS.size(); ++i) {
        // Boats stand at turns of 0, 105 and 210 degrees and at distances of 80, 106 and 132. They
        // lie at -X with the bow along +Z, which is where a positive turn about `UP` carries them.
        MeshBuilder course = mesh.At({}, 105.f * float(i)).At({-80 - 26 * float(i), 0, 0}, 0, 1.3f);
        course.Triangle({-7, 0.6f, -6}, {7, 0.6f, -6}, {2, 0.6f, -38}, palette::FOAM, palette::FOAM, palette::DEEP_SEA);
        // Only the boat heels, towards the middle of the circle; the wake drawn before it stays
        // flat on the water.
        SailingBoat(course.At({}, Euler(0, 0, -9)), SAIL_COLORS[i]);
    }
}

void Gulls(MeshBuilder& mesh) {
    for (int i = 0; i < 6; ++i) {
        // Distance repeats after four gulls and height after three, so no two of the six share
        // both: gull 4 is 50 out like gull 0, but 99 high instead of 90.
        MeshBuilder gull = mesh.At({}, 53.f * float(i)).At({-50 - 19 * float(i % 4), 90 + 9 * float(i % 3), 0});
        gull.Ball({}, {1.7f, 1.6f, 5}, WHITE, WHITE, 0)
            .Taper({0, -0.4f, 5}, {1, 0.8f, 2.4f}, {0.4f, 2}, palette::ORANGE);
        for (const float side : {-1.f, 1.f}) {
            gull.At({}, NO_ROTATION, {side, 1, 1})
                .Quad({0, 0, -2}, {0, 0, 2}, {6, 3, 3}, {6, 3, -0.6f}, WHITE)
                .Triangle({6, 3, -0.6f}, {6, 3, 3}, {13, 1.5f, -1.5f}, WHITE, WHITE, palette::STEEL);
        }
    }
}

void Balloon(MeshBuilder& mesh) {
    constexpr int GORES = 12;
    // Radius and height, from the open mouth up to a point at the top, where the quads shrink to
    // triangles.
    const std::vector<Vec2> profile{{5, 20}, {19, 36}, {27, 52}, {26, 65}, {16, 77}, {0, 81}};
    for (int gore = 0; gore < GORES; ++gore) {
        const auto point = [&](int seam, Vec2 at) {
            return Euler(0, 360.f * float(seam) / GORES, 0) * Vec3(0, at.y, at.x);
        };
        // Odd gores are white and even ones take turns, which gives red, white, gold, white. The
        // pattern closes around the balloon because 12 is a multiple of 4.
        for (std::size_t i = 1; i < profile.size(); ++i) {
            mesh.Quad(point(gore + 1, profile[i - 1]), point(gore + 1, profile[i]), point(gore, profile[i]),
                      point(gore, profile[i - 1]), gore % 2 ? WHITE : SAIL_COLORS[gore / 2 % 2]);
        }
    }
    mesh.Taper({}, {8, 7, 8}, {10, 10}, palette::WOOD);
    for (const float turn : {0.f, 90.f, 180.f, 270.f})
        mesh.At({}, turn).Beam({4.5f, 7, 4.5f}, {4, 21, 4}, 0.6f, palette::INK);
}

void RoundShadow(MeshBuilder& mesh) {
    mesh.Ring({}, 0, 34, palette::SHADOW, WithAlpha(palette::SHADOW, 0), 14);
}

void AddBalloon(SceneObject& object, const std::vector<std::string>& clouds) {
    AddModel(object, "Shadow", Shared<RoundShadow>(), {50, 0.7f, 30}, Material::Decal());
    MeshRenderer& balloon = AddModel(object, "Balloon", Shared<Balloon>(), UP * 100.f);
    MoveWhileSeen(balloon, 8, [](SceneObject& model, float share) {
        // Swings between 92 and 108 and is back at 100 when the share reaches 1, so the loop has
        // no jump. The shadow is a model of its own and stays put.
        model.SetLocalPosition(UP * (100 + 8 * std::sin(2 * PI * share)));
    });

    auto& whenAllOpen = object.Add<EnableObjectByClouds>();
    whenAllOpen.cloudsFromAnotherScenes = clouds;
    whenAllOpen.OnConditionMet.Add(&AddConfetti(balloon.Object(), 150), &ParticleSystem::Play);
}

}  // namespace

DecorRow ReadDecor(const Row& row, PartReader& part) {
    // The names stand in the order of the enumerators; a new kind needs its place in both, and a
    // case in `MakeDecor`.
    DecorRow decor{part.ReadSite(row), row.Choice<DecorRow::Kind>("kind", {"regatta", "gulls", "balloon"})};
    if (decor.kind == DecorRow::Kind::Balloon) decor.clouds = part.ReadReferences(row, "clouds");
    return decor;
}

void MakeDecor(SceneObject& object, const DecorRow& row) {
    object.SetLayer(DETAIL_LAYER);
    switch (row.kind) {
        case DecorRow::Kind::Regatta:
            object.Add<EnableObjectByCloud>();
            return SpinWhileSeen(AddModel(object, "Boats", Shared<Regatta>()), 38, UP);
        case DecorRow::Kind::Gulls:
            object.Add<UnlockableObjectHider>();
            return SpinWhileSeen(AddModel(object, "Flock", Shared<Gulls>()), 13, UP);
        case DecorRow::Kind::Balloon: return AddBalloon(object, row.clouds);
    }
}

void AddBuoy(SceneObject& parent, Vec3 position) {
    SceneObject& buoy = AddModel(parent, "Buoy", Shared<Buoy>(), position).Object().SetLayer(DETAIL_LAYER);
    auto& bob = buoy.Add<WaterObjectTween>();
    // Equal ends leave no spread between one buoy and the next.
    bob.offsetMinPosition = bob.offsetMaxPosition = 0.5f;
    bob.offsetMinRotation = bob.offsetMaxRotation = 6;
}

}  // namespace content
