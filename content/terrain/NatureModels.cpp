#include "content/terrain/NatureModels.h"

#include "content/Palette.h"

namespace content::nature {

using namespace engine;

void Pine(MeshBuilder& mesh) {
    mesh.Lathe({}, {{1.8f, 0}, {0, 20}}, palette::WOOD, 3);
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
    mesh.Taper({}, {3.6f, crown.y, 3.6f}, Vec2(2), Rgb(0xB98A55), Flat(crown));
    for (int frond = 0; frond < 6; ++frond) {
        MeshBuilder leaf = mesh.At(crown, 60.f * float(frond));
        const Color green = frond % 2 ? Rgb(0x2FA851) : Rgb(0x48BE55);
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

void IceBlock(MeshBuilder& mesh) {
    mesh.Taper({}, {30, 22, 24}, {14, 10}, Rgb(0xDFF3FF), {4, 0});
    mesh.At({-16, 0, -8}, 30).Taper({}, {16, 11, 14}, {8, 6}, Rgb(0xC4E6F8));
}

}  // namespace content::nature
