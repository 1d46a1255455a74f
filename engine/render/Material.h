#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// Named values for a shader's uniforms. One that was never set reads 0.
class ShaderProperties {
public:
    void SetFloat(const std::string& name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
    float GetFloat(const std::string& name) const { return GetVector(name).x; }
    /// For a vec2, vec3 or vec4.
    void SetVector(const std::string& name, Vec4 value);
    /// Makes it angles that go round, each at so many radians a second of game time, and that read from 0 up to 2π.
    /// This is how a shader is given what moves in cycles: the angles are worked out from the clock in double, so
    /// they turn as smoothly after a year of play as in the first minute, and never jump.
    void SetTurning(const std::string& name, Vec4 radiansPerSecond);
    Vec4 GetVector(const std::string& name) const;
    bool Has(const std::string& name) const { return _values.contains(name) || _speeds.contains(name); }
    bool IsEmpty() const { return _values.empty() && _speeds.empty(); }

private:
    std::map<std::string, Vec4> _values;
    /// Of each turning one, in radians a second.
    std::map<std::string, Vec4> _speeds;
};

/// How a mesh is drawn. Renderers that share both mesh and material are drawn in one call.
struct Material : ShaderProperties {
    enum class Blend { Opaque, Alpha, Additive };

    /// Resources/shaders/<shader>.glsl; see common.glsl there for what it can use.
    std::string shader = "lit";
    Blend blend = Blend::Opaque;
    /// Lower is drawn first, among opaque and among blended meshes. Blended ones are hidden by opaque ones only.
    int order = 0;
    bool isTwoSided = false;

    /// Opaque, lit by the sun. Its float "_AmbientPower" makes it glow.
    static const std::shared_ptr<Material>& Lit();
    /// Lit by the sun, and blended.
    static const std::shared_ptr<Material>& Translucent();
    /// Blended, in its own colours.
    static const std::shared_ptr<Material>& Unlit();
    /// As Unlit, but before all else that is blended: for shadows, foam and marks on the water or the ground.
    static const std::shared_ptr<Material>& Decal();
    /// Adds its colours to what is behind it.
    static const std::shared_ptr<Material>& Glow();

    /// Names the shaders that the game's materials use. Each is made ready at the first picture, so that one that
    /// is missing or cannot be used stops the start, and not the play when it is first drawn.
    static void NameShaders(std::vector<std::string> names);
    static const std::vector<std::string>& NamedShaders();
};

}  // namespace engine
