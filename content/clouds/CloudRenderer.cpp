#include "content/clouds/CloudRenderer.h"

#include "engine/base/Rng.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "world/clouds/CloudEffects.h"

namespace content {

using namespace engine;

namespace {

/// Views up to this size get the finest heap, and each coarser one serves views twice as large as the one before.
constexpr float FINE_VIEW_SIZE = 950;
/// How much larger the puffs are from one heap to the next.
constexpr float COARSENING = 1.7f;

/// Puffs below this look round with fewer faces.
constexpr float SMALL_RADIUS = 58;

constexpr float SQUASH = 0.82f;
/// How far the tallest puff and the shadow reach beyond the outline.
constexpr Vec3 OVERHANG{110, 260, 110};
/// What is left of the dissolve after the last puff has begun is that puff's own time.
constexpr float LAST_POP = 0.72f;

/// Puffs of one size, and how high and how far inside the outline they sit.
struct Tier {
    float radius, height, depth;
};
constexpr Tier RIM{36, 16, 20}, SHOULDER{62, 26, 66}, BODY{92, 38, 100}, TUFT{48, 80, 130}, LOBE{74, 12, 22};

/// Smooth-shaded, from the top to a little below its widest.
Asset<Mesh> Dome(std::uint32_t sides, std::uint32_t rings, float lowestLatitude) {
    Mesh dome{.vertices = {{UP, UP}}, .bounds = {Vec3(0), Vec3(1)}};
    const auto index = [&](std::uint32_t ring, std::uint32_t side) {
        return ring == 0 ? 0 : 1 + (ring - 1) * sides + side % sides;
    };
    for (std::uint32_t ring = 1; ring <= rings; ++ring) {
        const float latitude = Lerp(90.f, lowestLatitude, float(ring) / float(rings));
        for (std::uint32_t side = 0; side < sides; ++side) {
            const Vec3 point = Euler(-latitude, 360 * (float(side) + float(ring) / 2) / float(sides), 0) * FORWARD;
            dome.vertices.push_back({point, point});
            const std::uint32_t here = index(ring, side), above = index(ring - 1, side + 1);
            dome.indices.insert(dome.indices.end(), {above, here, index(ring, side + 1)});
            if (ring > 1) dome.indices.insert(dome.indices.end(), {index(ring - 1, side), here, above});
        }
    }
    return MakeAsset(std::move(dome));
}

struct Stock {
    Asset<Mesh> finePuff = Dome(14, 4, -24);
    Asset<Mesh> smallPuff = Dome(10, 3, -24);
    Asset<Mesh> coarsePuff = Dome(10, 2, 0);
    Material material = [] {
        Material puffs{{}, "cloud"};
        // Radians a second of its two swellings.
        puffs.SetTurning("_Breath", {0.9f, 1.7f, 0, 0});
        return puffs;
    }();
};
RunLocal<Stock> stock;

class Heaper {
public:
    Heaper(const polygon::Outline& outline, float scale) : _outline(outline), _scale(scale) {
        for (const Vec2& point : outline) _reach = std::max(_reach, glm::length(point));
    }

    /// A row of puffs that follows the outline, and strays in and out by that share of its depth.
    void AddRow(Tier tier, float waver) {
        float along = 0;
        for (std::size_t i = 0; i < _outline.size(); ++i) {
            const Vec2 from = _outline[i], edge = _outline[(i + 1) % _outline.size()] - from;
            const Vec2 direction = Normalized(edge), inward(-direction.y, direction.x);
            while (along < glm::length(edge)) {
                const float size = _rng.Range(0.7f, 1.35f);
                const Tier puff{tier.radius * size, tier.height, tier.depth * size * _rng.Range(1 - waver, 1 + waver)};
                Add(from + direction * along + inward * puff.depth * _scale, puff, 0.6f);
                along += (puff.radius + tier.radius) * _scale * 0.62f;
            }
            along -= glm::length(edge);
        }
    }

    /// Large puffs that bulge out over the outline here and there, and hide how straight it is. They keep away from
    /// its corners, which rounds those off, and from the origin, where the pay zone lies.
    void AddLobes(Tier tier) {
        for (std::size_t i = 0; i < _outline.size(); ++i) {
            const Vec2 from = _outline[i], edge = _outline[(i + 1) % _outline.size()] - from;
            const Vec2 direction = Normalized(edge), inward(-direction.y, direction.x);
            const float unit = tier.radius * _scale;
            for (float along = 1.6f * unit; along < glm::length(edge) - 1.6f * unit;
                 along += unit * _rng.Range(1.f, 3.4f)) {
                const Vec2 place = from + direction * along;
                const float size = _rng.Range(0.75f, 1.3f);
                if (glm::length(place) < 1.8f * tier.radius) continue;
                Add(place + inward * tier.depth * _scale, {tier.radius * size, tier.height, tier.depth}, 0.5f);
            }
        }
    }

    /// A loose honeycomb of puffs over the whole inside.
    void AddField(Tier tier, float sparseness = 1) {
        const Rect area = polygon::BoundingRect(_outline);
        const Vec2 step = Vec2(1.3f, 1.1f) * tier.radius * _scale * sparseness;
        for (int row = 0; float(row) * step.y < area.height; ++row) {
            for (int column = 0; float(column) * step.x < area.width; ++column) {
                const Vec2 cell(float(column) + float(row % 2) / 2, row);
                Add(area.Min() + step * (cell + 0.22f * sparseness * _rng.InsideUnitCircle()), tier, 1);
            }
        }
    }

    CloudRenderer::Heap Finish() { return std::move(_heap); }

private:
    /// Unless it would lie less deep than that share of its tier's depth.
    void Add(Vec2 place, Tier tier, float leastDepth) {
        if (-polygon::SignedDistance(_outline, place) < tier.depth * _scale * leastDepth) return;
        const float radius = tier.radius * _rng.Range(0.92f, 1.18f);
        const float height = tier.height + _rng.Range(-0.12f, 0.25f) * tier.radius;
        const float popsAt = (std::pow(glm::length(place) / _reach, 0.85f) * 0.94f + _rng.Range(0.f, 0.06f)) * LAST_POP;
        _heap.push_back({AtHeight(place, height), radius * _scale, _rng.Range(0.f, 360.f), popsAt});
    }

    const polygon::Outline& _outline;
    float _scale;
    float _reach = 1;
    Rng _rng;
    CloudRenderer::Heap _heap;
};

CloudRenderer::Heap HeapOver(const polygon::Outline& outline, int level) {
    const float scale = std::pow(COARSENING, float(level));
    Heaper heaper(outline, scale);
    heaper.AddLobes(LOBE);
    if (level == 0) {
        heaper.AddRow(RIM, 0.6f);
        heaper.AddRow(SHOULDER, 0.2f);
        heaper.AddField(BODY);
        heaper.AddField(TUFT, 2.1f);
    } else {
        // From afar one row will do.
        heaper.AddRow({44, SHOULDER.height, 28}, 0);
        heaper.AddField({BODY.radius, BODY.height, 48});
    }
    return heaper.Finish();
}

/// Stops the chinks between the puffs. As flat triangles, the floors of all clouds share one draw call.
void DrawFloor(DrawList& list, const SceneObject& cloud, const polygon::Outline& outline) {
    const auto corner = [&](int index) {
        return FlatVertex{.position = cloud.ToWorld(AtHeight(outline[index], RIM.height)),
                          .color = Pack(Rgb(0xD3E0F4))};
    };
    for (const auto& [a, b, c] : polygon::Triangulate(outline)) {
        list.AddQuad({corner(c), corner(b), corner(a), corner(a)});
    }
}

/// Only a band: what lies further in is never seen.
Asset<Mesh> ShadowOf(const polygon::Outline& outline) {
    const polygon::Outline soft = polygon::Rounded(outline, 1);
    const auto ring = [&](float offset, Vec2 shift) {
        std::vector<Vec3> points;
        for (const Vec2& point : polygon::Offset(soft, offset)) points.push_back(AtHeight(point + shift, 0.6f));
        return points;
    };
    constexpr Color SHADOW = Rgb(0x0B3C6E, 0.34f);
    return MeshBuilder()
        .Loft(ring(42, {14, 4}), ring(6, {4, 0}), WithAlpha(SHADOW, 0), SHADOW)
        .Loft(ring(6, {4, 0}), ring(-30, {0, 0}), SHADOW, SHADOW)
        .Finish();
}

}  // namespace

void CloudRenderer::Draw(DrawList& list) const {
    const Camera& camera = *Camera::Main();
    const float coarseness = std::log2(camera.lens.orthographicSize / FINE_VIEW_SIZE);
    const int level = std::clamp(int(std::ceil(coarseness)), 0, DETAIL_LEVELS - 1);
    const polygon::Outline outline = polygon::Anticlockwise(Points());
    if (_heaps[level].empty()) _heaps[level] = HeapOver(outline, level);
    if (!_shadow) _shadow = ShadowOf(outline);

    const Mat4& pose = Object().WorldMatrix();
    for (const Puff& puff : _heaps[level]) {
        if (!camera.Sees({Object().ToWorld(puff.center), Vec3(puff.radius)})) continue;
        const auto& closeUp = puff.radius < SMALL_RADIUS ? stock->smallPuff : stock->finePuff;
        list.AddMesh(level == 0 ? closeUp : stock->coarsePuff, stock->material,
                     pose * Pose(puff.center, AngleAxis(puff.heading, UP), puff.radius * Vec3(1, SQUASH, 1)),
                     WithAlpha(tint, puff.popsAt), properties.IsEmpty() ? nullptr : &properties);
    }

    const float dissolved = properties.GetFloat(game::CloudDisolveAnimation::SHADER_PROPERTY);
    if (dissolved == 0) DrawFloor(list, Object(), polygon::Offset(outline, level == 0 ? -RIM.radius : 0));
    if (level > 1) return;
    list.AddMesh(_shadow, *Material::Decal(), pose, WithAlpha(WHITE, InverseLerp(0.3f, 0, dissolved)));
}

void CloudRenderer::Reshaped() {
    const Rect area = polygon::BoundingRect(Points());
    _bounds = {AtHeight(area.Center()), AtHeight(area.Size() / 2.f) + OVERHANG};
    _heaps = {};
    _shadow = nullptr;
}

}  // namespace content
