/*
 * Builds the visible land from its coast: ground, shallows and surf as separate meshes, with a
 * barrier around it. Shore turns the coast into rings at a given distance, positive out to sea and
 * negative inland. Its rings have a point for each coast point, so two of them can be joined point
 * by point.
 */
#include "content/Layers.h"
#include "content/Models.h"
#include "content/Palette.h"
#include "content/terrain/Terrain.h"
#include "content/terrain/Water.h"
#include "engine/base/Rng.h"

namespace content {

using namespace engine;

namespace {

using Ring = std::vector<Vec3>;

/// Seen close up, a coast has a point about this often.
constexpr float STRIDE = 70;

struct Look {
    Color ground, bank, beach, shallows;
    float height;
};

// The heights also rank the kinds: scenery keeps off ground that a higher land covers, so ice at
// 18 goes over reef at 11, and reef over grass at 10.
Look LookOf(LandRow::Kind kind) {
    switch (kind) {
        case LandRow::Kind::Ice: return {palette::SNOW, Rgb(0x9CCFEA), Rgb(0xCDEBF7), Rgb(0x9BE8F2, 0.8f), 18};
        case LandRow::Kind::Reef:
            return {Rgb(0x66708C), Rgb(0x4A5270), Rgb(0x8D93A8), Rgb(0x62B9D0, 0.5f), LAND_HEIGHT + 1};
        default: return {palette::GRASS, Rgb(0xC9A263), palette::SAND, palette::SHALLOWS, LAND_HEIGHT};
    }
}

/// With its long edges cut up, so that they can be roughened.
polygon::Outline Subdivided(const polygon::Outline& coast, const Rect& seen) {
    polygon::Outline fine;
    for (std::size_t i = 0; i < coast.size(); ++i) {
        const Vec2 &a = coast[i], &b = coast[(i + 1) % coast.size()];
        // An edge of 250 gets 3 pieces of about 83. One shorter than 140 stays whole, as does one
        // whose middle is out of sight.
        const int pieces = seen.Contains((a + b) / 2.f) ? std::max(int(glm::distance(a, b) / STRIDE), 1) : 1;
        // The end point b is left out, since the next edge begins with it.
        for (int piece = 0; piece < pieces; ++piece) fine.push_back(Lerp(a, b, float(piece) / float(pieces)));
    }
    return fine;
}

/// Rings that run along a coast, out at sea or inland.
class Shore {
public:
    explicit Shore(polygon::Outline coast) : _coast(std::move(coast)), _oneOut(polygon::Offset(_coast, 1)) {}

    /// Rings with the same roughness wander in step.
    Ring At(float distance, float y, float roughness = 0) const {
        // The roughness is also the seed, so it sets both how far the points stray and which way.
        Rng rng{std::uint64_t(roughness)};
        Ring ring;
        for (std::size_t i = 0; i < _coast.size(); ++i) {
            ring.push_back(
                AtHeight(LerpUnclamped(_coast[i], _oneOut[i], distance + roughness * rng.Range(-1.f, 1.f)), y));
        }
        return ring;
    }

private:
    // The step from a point to its twin in _oneOut is one unit outwards, which At stretches to any
    // distance. _coast must be declared first, because _oneOut is built from it.
    polygon::Outline _coast, _oneOut;
};

Asset<Mesh> Ground(const LandRow& land, const Shore& shore, const Look& look) {
    const Ring foot = shore.At(-BEACH_WIDTH, 3, 7);
    // Only 6 further in than the foot, though both stray by up to 7: the shared roughness keeps
    // them from crossing.
    const Ring brow = shore.At(-BEACH_WIDTH - 6, look.height, 7);
    MeshBuilder mesh;
    mesh.Loft(shore.At(4, -0.5f, 3), foot, Shade(look.beach, 0.96f), look.beach).Loft(foot, brow, look.bank, look.bank);
    // The inside is filled from the plain coast, which has far fewer points.
    mesh.Loft(brow, shore.At(-BEACH_WIDTH - 30, look.height), Shade(look.ground, 1.08f), look.ground);
    // Starts at -52, while the strip above runs on to -64, so the two overlap and no gap shows
    // between the fine and the plain coast. The 0.05 keeps them from flickering.
    mesh.Polygon(polygon::Offset(land.coast, -BEACH_WIDTH - 18), look.height - 0.05f, look.ground);
    return mesh.Finish();
}

Asset<Mesh> Shallows(const Shore& shore, const Look& look) {
    constexpr float Y = 0.1f;
    const Ring shelf = shore.At(46, Y, 9);
    const Ring foam = shore.At(9, Y, 4);
    const Color faint = WithAlpha(look.shallows, look.shallows.a * 0.6f);
    MeshBuilder mesh;
    // Fades in from nothing at 140 out. For a reef, with alpha 0.5, it reaches 0.3 at the shelf,
    // and the next band goes from 0.4 to 0.5.
    mesh.Loft(shore.At(140, Y), shelf, WithAlpha(faint, 0), faint)
        .Loft(shelf, foam, WithAlpha(faint, look.shallows.a * 0.8f), look.shallows);
    mesh.Loft(foam, shore.At(-6, Y), palette::FOAM, palette::FOAM);
    return mesh.Finish();
}

/// A second line of foam that comes and goes along the shore.
Asset<Mesh> Surf(const Shore& shore) {
    const Ring outer = shore.At(24, 0.2f, 5), inner = shore.At(20, 0.2f, 5);
    // Red holds a phase that runs up and down along the shore: point 4 has 0.84, point 5 has 0.95,
    // point 6 has 0.74.
    const auto phase = [](std::size_t point) { return Color(PingPong(float(point) * 0.21f, 1), 0, 0, 0.8f); };
    MeshBuilder mesh;
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        mesh.Triangle(outer[i], inner[i], inner[next], phase(i), phase(i), phase(next));
        mesh.Triangle(outer[i], inner[next], outer[next], phase(i), phase(next), phase(next));
    }
    return mesh.Finish();
}

}  // namespace

float GroundHeight(LandRow::Kind kind) {
    return LookOf(kind).height;
}

Color GroundColor(LandRow::Kind kind) {
    return LookOf(kind).ground;
}

void MakeLand(SceneObject& scene, const LandRow& land, const Rect& map) {
    const Look look = LookOf(land.kind);
    const Shore shore(Subdivided(land.coast, map));
    SceneObject& object = scene.AddChild(land.name);
    AddModel(object, "Ground", Ground(land, shore, look));
    AddModel(object, "Shallows", Shallows(shore, look), {}, ShallowsMaterial());
    AddModel(object, "Surf", Surf(shore), {}, GlintMaterial()).Object().SetLayer(DETAIL_LAYER);
    // Takes the plain coast, as each edge becomes a wall with its own collider.
    AddBarrier(object, land.coast);
}

}  // namespace content
