/*
 * Holds one stock of meshes and materials that the accessors hand out by reference, so that
 * effects share them rather than build their own. A change made to a material through one of these
 * pointers therefore shows wherever that material is shared. `AddLayer` stands apart: it hangs a
 * further system on an effect.
 */
#include "content/effects/Particles.h"

#include "engine/base/RunLocal.h"
#include "engine/render/MeshBuilder.h"

namespace content::particles {

using namespace engine;

namespace {

Asset<Mesh> BuildStar() {
    MeshBuilder mesh;
    // Four kites a quarter turn apart about z, each from the centre to a tip 0.5 away, make a star
    // 1 across.
    for (const float turn : {0.f, 90.f, 180.f, 270.f})
        mesh.At({}, Euler(0, 0, turn)).Quad({}, {-0.11f, 0.11f, 0}, {0, 0.5f, 0}, {0.11f, 0.11f, 0}, WHITE);
    return mesh.Finish();
}

std::shared_ptr<Material> MakeFluffy() {
    auto material = std::make_shared<Material>();
    material->SetFloat("_AmbientPower", 0.16f);
    return material;
}

struct Stock {
    Asset<Mesh> billow = MeshBuilder().Ball({}, 0.5f, WHITE, 1).Finish();
    Asset<Mesh> foamPatch = MeshBuilder().Ring({}, 0, 0.5f, WHITE, WHITE, 9).Finish();
    Asset<Mesh> ripple = MeshBuilder().Ring({}, 0.4f, 0.5f, WithAlpha(WHITE, 0.25f), WHITE, 24).Finish();
    Asset<Mesh> star = BuildStar();
    Asset<Mesh> chip = MeshBuilder().Closed().Box({}, {1, 0.12f, 0.45f}, WHITE).Finish();
    std::shared_ptr<Material> bright = std::make_shared<Material>(Material{{}, "unlit"});
    std::shared_ptr<Material> fluffy = MakeFluffy();
};

RunLocal<Stock> stock;

}  // namespace

const Asset<Mesh>& Billow() {
    return stock->billow;
}

const Asset<Mesh>& FoamPatch() {
    return stock->foamPatch;
}

const Asset<Mesh>& Ripple() {
    return stock->ripple;
}

const Asset<Mesh>& Star() {
    return stock->star;
}

const Asset<Mesh>& Chip() {
    return stock->chip;
}

const std::shared_ptr<Material>& Bright() {
    return stock->bright;
}

const std::shared_ptr<Material>& Fluffy() {
    return stock->fluffy;
}

ParticleSystem& AddLayer(ParticleSystem& effect, const Wiring& wire) {
    // Returns the new layer, not `effect`, so that the caller can go on setting it up.
    return *effect.layers.emplace_back(effect.Object().Add<ParticleSystem>(wire));
}

}  // namespace content::particles
