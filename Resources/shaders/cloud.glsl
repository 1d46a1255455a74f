// One puff of a cloud bank: a dome of radius 1. The alpha of its tint is not opacity, but the dissolve value at which
// the puff begins to swell, rise and pop.
VARYING vec3 vColor;

#ifdef VERTEX
uniform float _disolveCoef;
uniform vec2 _Breath;  // Turning: two swellings.

const float POP_LENGTH = 0.24;
const vec3 UNDERSIDE = vec3(0.66, 0.76, 0.90);
const vec3 SHADE = vec3(0.84, 0.90, 0.98);
const vec3 SUNLIT = vec3(1.0, 0.995, 0.98);

void main() {
    vec3 center = ToWorld(vec4(0.0, 0.0, 0.0, 1.0));
    float phase = center.x * 0.013 + center.z * 0.017;
    float breath = 1.0 + 0.035 * sin(_Breath.x + phase) + 0.02 * sin(_Breath.y + phase * 3.1);

    float pop = clamp((_disolveCoef - aTint.a) / POP_LENGTH, 0.0, 1.0);
    float size = (1.0 + 0.9 * pop) * (1.0 - smoothstep(0.15, 1.0, pop));
    Place(center + ToWorld(vec4(aPosition * breath * size + vec3(0.0, 1.3 * pop * pop, 0.0), 0.0)));

    float light = dot(WorldNormal(), vec3(-0.17, 0.98, 0.05));
    vec3 shaded = mix(mix(UNDERSIDE, SHADE, smoothstep(-0.4, 0.3, light)), SUNLIT, smoothstep(0.3, 0.92, light));
    vColor = mix(shaded * aTint.rgb, SUNLIT, 0.6 * pop);
}
#else
void main() { oColor = vec4(vColor, 1.0); }
#endif
