/*
 * Builds the sea's surface from repeated tiles of facets and glints, with a patch of darker facets
 * and the lines of a chart above them, and holds the materials they share. MakeSea lays the tiles
 * out from one corner of the map, grown by the overscan. Both the tiles and the dark patch get
 * their triangles from AddFacets, which takes its corners from LatticePoint. Movement comes from
 * material properties that turn with time and from phases stored in the vertex colours, so the
 * meshes themselves stay as they were built.
 */
#include "content/terrain/Water.h"

#include "content/Layers.h"
#include "content/Models.h"
#include "content/Palette.h"
#include "content/terrain/Terrain.h"
#include "engine/base/Rng.h"

namespace content {

using namespace engine;

namespace {

constexpr int FACETS_PER_TILE = 10;
constexpr float FACET = 80;
constexpr float TILE = FACETS_PER_TILE * FACET;
constexpr int GLINTS_PER_SIDE = 7;
/// How far beyond the map's edge the camera can see.
constexpr float OVERSCAN = 800;
// A crest 26 across that peaks at 4.5. It is not convex: its underside rises to 0.4 between two
// dips to -1.8.
constexpr std::array<Vec2, 8> CREST{
    {{-13, 0}, {-5, 1.2f}, {0, 4.5f}, {5, 1.2f}, {13, 0}, {5, -1.8f}, {0, 0.4f}, {-5, -1.8f}}};

/// Radians a second of the swell's two rolls, the facets' glitter and the drift of the clouds' shadows.
constexpr Vec4 SEA_SPEEDS{0.9f, 0.3f, 1.2f, 0.0698f};
/// Radians a second of the glints' coming and going.
constexpr float GLINT_SPEED = 1.1f;

// Takes the material by value, so that it is complete before it is shared.
std::shared_ptr<Material> Turning(Material material, const std::string& property, Vec4 radiansPerSecond) {
    material.SetTurning(property, radiansPerSecond);
    return std::make_shared<Material>(std::move(material));
}

struct Materials {
    std::shared_ptr<Material> sea = Turning({{}, "sea", Material::Blend::Opaque, 100}, "_Waves", SEA_SPEEDS);
    std::shared_ptr<Material> shallows = std::make_shared<Material>(Material{{}, "unlit", Material::Blend::Alpha, -30});
    std::shared_ptr<Material> glints =
        Turning({{}, "glint", Material::Blend::Alpha, -20}, "_Turn", {GLINT_SPEED, 0, 0, 0});
};

RunLocal<Materials> materials;

/// A corner of the facets' lattice, shaken in a way that repeats from tile to tile.
Vec3 LatticePoint(Int2 cell) {
    // In C++ the remainder of a negative number is negative, so it is shifted and taken again: -3
    // becomes 7, as does 17.
    const Int2 inTile = (cell % FACETS_PER_TILE + FACETS_PER_TILE) % FACETS_PER_TILE;
    // The seed depends on the place in the tile alone, so corners 0 and 10 are shaken alike and
    // neighbouring tiles meet without a gap. The shake is 0.33 of a facet, so two neighbouring
    // corners stay at least 0.34 of one, or about 27, apart.
    return AtHeight(
        (Vec2(cell) + 0.33f * Rng(std::uint64_t(inTile.x) * FACETS_PER_TILE + std::uint64_t(inTile.y)).OnUnitCircle()) *
        FACET);
}

/// The sea's shader takes a facet's alpha as its phase.
void AddFacets(MeshBuilder& mesh, Int2 cell, Color color, Rng& rng) {
    std::array corners{LatticePoint(cell), LatticePoint(cell + Int2(0, 1)), LatticePoint(cell + 1),
                       LatticePoint(cell + Int2(1, 0))};
    // Splits the cell along its shorter diagonal, which avoids needless slivers. Rotating by one
    // makes that diagonal run from corner 0 to corner 2, as both triangles below expect.
    if (glm::distance(corners[0], corners[2]) > glm::distance(corners[1], corners[3]))
        std::ranges::rotate(corners, corners.begin() + 1);
    mesh.Triangle(corners[0], corners[1], corners[2], WithAlpha(color, rng.Value()));
    mesh.Triangle(corners[0], corners[2], corners[3], WithAlpha(color, rng.Value()));
}

void SeaTile(MeshBuilder& mesh) {
    Rng rng(1);
    for (int cell = 0; cell < FACETS_PER_TILE * FACETS_PER_TILE; ++cell)
        AddFacets(mesh, {cell % FACETS_PER_TILE, cell / FACETS_PER_TILE}, palette::DEEP_SEA, rng);
}

void GlintTile(MeshBuilder& mesh) {
    Rng rng(2);
    for (int cell = 0; cell < GLINTS_PER_SIDE * GLINTS_PER_SIDE; ++cell) {
        // The glints' squares are 800 / 7, about 114, wide. A shake of 0.45 keeps each centre
        // inside its own square.
        const Vec2 at = Vec2(cell % GLINTS_PER_SIDE, cell / GLINTS_PER_SIDE) + 0.5f + 0.45f * rng.InsideUnitCircle();
        const float size = rng.Range(0.7f, 1.3f);
        mesh.At(AtHeight(at * (TILE / GLINTS_PER_SIDE)), 0, size).Polygon(CREST, 0.2f, {rng.Value(), 0, 0, 0.55f});
    }
}

/// The lines of latitude and longitude, and a wave here and there, as on a sea chart.
Asset<Mesh> ChartMarks(const Rect& area) {
    constexpr float SQUARE = 700, LINE = 9;
    constexpr Color INK = Rgb(0xFFFFFF, 0.16f), WAVE = Rgb(0xFFFFFF, 0.4f);
    // Rounds up, so the last square may run past the area: a width of 3000 gives 5 squares, with
    // the last line at 3500. The loops below use <= because there is one more line than there are
    // squares.
    const Int2 squares(glm::ceil(area.Size() / SQUARE));
    MeshBuilder mesh;
    for (int x = 0; x <= squares.x; ++x)
        mesh.Patch({area.x + SQUARE * float(x), 0, area.Center().y}, {LINE, area.height}, INK);
    for (int z = 0; z <= squares.y; ++z)
        mesh.Patch({area.Center().x, 0, area.y + SQUARE * float(z)}, {area.width, LINE}, INK);
    Rng rng(4);
    for (int square = 0; square < squares.x * squares.y; ++square) {
        const Vec2 at = Vec2(square % squares.x, square / squares.x) + 0.5f + 0.35f * rng.InsideUnitCircle();
        mesh.At(AtHeight(area.Min() + at * SQUARE), 0, 4.5f).Polygon(CREST, 0, WAVE);
    }
    return mesh.Finish();
}

Asset<Mesh> DarkSea(const polygon::Outline& outline) {
    const Rect area = polygon::BoundingRect(outline);
    MeshBuilder mesh;
    Rng rng(3);
    for (int z = int(area.y / FACET); z <= int(area.Max().y / FACET); ++z) {
        for (int x = int(area.x / FACET); x <= int(area.Max().x / FACET); ++x) {
            // A facet is in or out by the middle of its cell, so the patch ends along facet edges
            // and not along the outline itself.
            if (polygon::Contains(outline, (Vec2(x, z) + 0.5f) * FACET))
                AddFacets(mesh, {x, z}, palette::DARK_SEA, rng);
        }
    }
    return mesh.Finish();
}

}  // namespace

const std::shared_ptr<Material>& ShallowsMaterial() {
    return materials->shallows;
}

const std::shared_ptr<Material>& GlintMaterial() {
    return materials->glints;
}

void MakeSea(SceneObject& scene, const Geography& geography) {
    // On the map the camera's background stands in for the tiles.
    SceneObject& sea = scene.AddChild("Sea").SetLayer(DETAIL_LAYER);
    const Rect area = geography.bounds.Grown(OVERSCAN);
    // Rounds up so that the far edges are covered: 5700 across takes 8 tiles of 800.
    const Int2 tiles(glm::ceil(area.Size() / TILE));
    for (int tile = 0; tile < tiles.x * tiles.y; ++tile) {
        const Vec3 corner = AtHeight(area.Min() + Vec2(tile % tiles.x, tile / tiles.x) * TILE);
        AddModel(sea, "Water", Shared<SeaTile>(), corner, materials->sea);
        AddModel(sea, "Glints", Shared<GlintTile>(), corner, materials->glints);
    }
    AddModel(scene, "Chart marks", ChartMarks(area), {0, 0.3f, 0}, Material::Decal()).Object().SetLayer(MAP_LAYER);
    // Raised a little so that it does not fight with the tiles for the same depth. It hangs from
    // the scene, not from the tiles' parent with its DETAIL_LAYER.
    AddModel(scene, "DarkSea", DarkSea(geography.darkSea), {0, 0.05f, 0}, materials->sea);
}

}  // namespace content
