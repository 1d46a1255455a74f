/*
 * Keeps the shader values of materials, the stock materials and the list of shader names. A value
 * is either fixed or turning, and GetVector works out a turning one from the clock at each call,
 * so nothing has to be updated per frame. The stock and the names are held per run through
 * RunLocal.
 */
#include "engine/render/Material.h"

#include <numbers>

#include "engine/base/RunLocal.h"
#include "engine/system/Time.h"

namespace engine {
namespace {

std::shared_ptr<Material> Make(const char* shader, Material::Blend blend, int order = 0) {
    return std::make_shared<Material>(Material{{}, shader, blend, order});
}

// The blended ones draw by order: decal at -10, translucent at 0, unlit at 1 and glow at 10.
struct Stock {
    std::shared_ptr<Material> lit = Make("lit", Material::Blend::Opaque);
    std::shared_ptr<Material> translucent = Make("lit", Material::Blend::Alpha);
    std::shared_ptr<Material> unlit = Make("unlit", Material::Blend::Alpha, 1);
    std::shared_ptr<Material> decal = Make("unlit", Material::Blend::Alpha, -10);
    std::shared_ptr<Material> glow = Make("unlit", Material::Blend::Additive, 10);
};

RunLocal<Stock> stock;
RunLocal<std::vector<std::string>> namedShaders;

}  // namespace

void ShaderProperties::SetVector(const std::string& name, Vec4 value) {
    // A name lives in one map only. GetVector looks at the fixed values first, so SetTurning has
    // to erase there too, or the old value would hide the speed.
    _speeds.erase(name);
    _values[name] = value;
}

void ShaderProperties::SetTurning(const std::string& name, Vec4 radiansPerSecond) {
    _values.erase(name);
    _speeds[name] = radiansPerSecond;
}

Vec4 ShaderProperties::GetVector(const std::string& name) const {
    if (const auto value = _values.find(name); value != _values.end()) return value->second;
    const auto speeds = _speeds.find(name);
    if (speeds == _speeds.end()) return Vec4(0);
    Vec4 angles;
    // At 1 radian a second, 7 seconds give 7 - 2π, about 0.717.
    for (int i = 0; i < Vec4::length(); ++i)
        angles[i] = RepeatToFloat(Time::Now() * speeds->second[i], 2 * std::numbers::pi);
    return angles;
}

void Material::NameShaders(std::vector<std::string> names) {
    *namedShaders = std::move(names);
}

const std::vector<std::string>& Material::NamedShaders() {
    return *namedShaders;
}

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
