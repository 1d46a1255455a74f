#include "engine/render/Material.h"

#include "engine/base/RunLocal.h"

namespace engine {
namespace {

std::shared_ptr<Material> Make(const char* shader, Material::Blend blend, int order = 0) {
    return std::make_shared<Material>(Material{{}, shader, blend, order});
}

struct Stock {
    std::shared_ptr<Material> lit = Make("lit", Material::Blend::Opaque);
    std::shared_ptr<Material> translucent = Make("lit", Material::Blend::Alpha);
    std::shared_ptr<Material> unlit = Make("unlit", Material::Blend::Alpha, 1);
    std::shared_ptr<Material> decal = Make("unlit", Material::Blend::Alpha, -10);
    std::shared_ptr<Material> glow = Make("unlit", Material::Blend::Additive, 10);
};

RunLocal<Stock> stock;

}  // namespace

const std::shared_ptr<Material>& Material::Lit() {
    return stock->lit;
}

const std::shared_ptr<Material>& Material::Translucent() {
    return stock->translucent;
}

const std::shared_ptr<Material>& Material::Unlit() {
    return stock->unlit;
}

const std::shared_ptr<Material>& Material::Decal() {
    return stock->decal;
}

const std::shared_ptr<Material>& Material::Glow() {
    return stock->glow;
}

}  // namespace engine
