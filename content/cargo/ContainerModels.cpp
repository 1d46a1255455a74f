/*
 * Gives each type of cargo its colour, icon and mesh. Colour and icon come straight from one
 * constant table, and the mesh takes its main colour from there too. A mesh is built the first
 * time its type is asked for, as a barrel for oil and fuel and as a slatted box otherwise, and is
 * then kept for later calls.
 */
#include "content/cargo/ContainerModels.h"

#include <functional>

#include "engine/base/RunLocal.h"
#include "engine/render/MeshBuilder.h"

namespace content {

using namespace engine;
using game::ContainerTypes;

namespace {

struct Look {
    const char* icon;
    Color color;
};

// Indexed by the numeric value of ContainerTypes, so the rows must keep the order of that enum. A
// type without a row would get a null icon.
constexpr std::array<Look, game::CONTAINER_TYPE_COUNT> LOOKS{{
    {"cargo-any", Rgb(0x8FA3B5)},
    {"cargo-red", Rgb(0xF4504A)},
    {"cargo-green", Rgb(0x3DBE55)},
    {"cargo-blue", Rgb(0x2F78F0)},
    {"cargo-yellow", Rgb(0xFBBE18)},
    {"cargo-special", Rgb(0xA552E8)},
    {"cargo-black", Rgb(0x464E5E)},
    {"cargo-oil", Rgb(0x6B4630)},
    {"cargo-fuel", Rgb(0xFF8324)},
}};

constexpr Color GOLD = Rgb(0xFFD24A);
constexpr Color CREAM = Rgb(0xFFF1D0);

/// How far a painted detail stands off its surface.
constexpr float PROUD = 0.05f;
constexpr float FRAME = 0.55f;
constexpr float GROOVE = 0.4f;

/// Calls `slat` with the middle and width of each of the slats that fill a framed side.
void ForEachSlat(float span, int count, const std::function<void(float middle, float width)>& slat) {
    // One groove fewer than slats is needed, so adding a GROOVE to the inner span makes it divide
    // evenly. For a span of 9 and 4 slats the pitch is 8.3 / 4 = 2.075 and the width 1.675; the
    // outer slat then ends at 3.1125 + 0.8375 = 3.95, exactly FRAME short of the edge at 4.5.
    const float pitch = (span - 2 * FRAME + GROOVE) / float(count);
    for (int i = 0; i < count; ++i) slat((float(i) - float(count - 1) / 2) * pitch, pitch - GROOVE);
}

/// Flat slats on a darker body, whose gaps read as ribs and frame.
void BuildBox(MeshBuilder& mesh, Color slats, Color frame) {
    constexpr Vec3 SIZE = CONTAINER_SIZE;
    mesh.Box({}, SIZE, frame);
    ForEachSlat(SIZE.x, 4, [&](float x, float width) {
        mesh.Patch({x, SIZE.y + PROUD, 0}, {width, SIZE.z - 2 * FRAME}, slats);
    });
    for (int side = 0; side < 4; ++side) {
        const bool isLong = side % 2 == 0;
        // A side is as far out as half the other dimension: 3.65 for the long sides and 4.55 for
        // the short ones. The plate is placed toward -Z and then turned into position.
        const float reach = (isLong ? SIZE.z : SIZE.x) / 2 + PROUD;
        ForEachSlat(isLong ? SIZE.x : SIZE.z, isLong ? 4 : 2, [&](float x, float width) {
            mesh.At({}, 90.f * float(side)).Plate({x, SIZE.y / 2, -reach}, {width, SIZE.y - 2 * FRAME}, slats);
        });
    }
}

void BuildBarrel(MeshBuilder& mesh, Color color) {
    constexpr float HEIGHT = CONTAINER_SIZE.y, RADIUS = 3.9f;
    const auto ring = [](float radius, float y) {
        std::array<Vec3, 8> points;
        for (std::size_t i = 0; i < points.size(); ++i)
            points[i] = AngleAxis(22.5f - 45 * float(i), UP) * Vec3(radius, y, 0);
        return points;
    };
    mesh.Cylinder({}, RADIUS, HEIGHT, Shade(color, 0.85f));
    mesh.Loft(ring(RADIUS + PROUD, 0.36f * HEIGHT), ring(RADIUS + PROUD, 0.64f * HEIGHT), CREAM, CREAM);
    // The lid starts at PROUD above the barrel and rises by another PROUD, so the cream patch
    // needs 3 * PROUD to clear its tip.
    mesh.Cone({0, HEIGHT + PROUD, 0}, RADIUS - FRAME, PROUD, Shade(color, 1.12f));
    mesh.Patch({1.4f, HEIGHT + 3 * PROUD, 0.8f}, Vec2(1.3f), CREAM);
}

Asset<Mesh> BuildContainer(ContainerTypes type) {
    MeshBuilder mesh;
    const Color color = CargoColor(type);
    if (type == ContainerTypes::Oil || type == ContainerTypes::Fuel) {
        BuildBarrel(mesh, color);
    } else {
        BuildBox(mesh, color, type == ContainerTypes::Special ? GOLD : Shade(color, 0.7f));
    }
    return mesh.Finish();
}

}  // namespace

Color CargoColor(ContainerTypes type) {
    return LOOKS.at(std::size_t(type)).color;
}

Sprite CargoIcon(ContainerTypes type) {
    return {LOOKS.at(std::size_t(type)).icon};
}

const Asset<Mesh>& ContainerMesh(ContainerTypes type) {
    static RunLocal<std::array<Asset<Mesh>, game::CONTAINER_TYPE_COUNT>> meshes;
    Asset<Mesh>& mesh = meshes->at(std::size_t(type));
    // An empty asset means not built yet. The caller gets a reference to the cached entry, not a
    // mesh of its own.
    if (!mesh) mesh = BuildContainer(type);
    return mesh;
}

}  // namespace content
