// Facets that catch the light in turn as a swell rolls through them, over shoals and deeps and under the shadows of
// passing clouds. A facet's alpha is its phase.
VARYING vec3 vColor;

#ifdef VERTEX
uniform vec4 _Waves;  // Turning: the swell's two rolls, the facets' glitter, and the clouds' drift.

// Irregular blots from -1 to 1, a few units across. They repeat every 2π along Y.
float Patches(vec2 at) { return sin(at.x + 1.3 * sin(at.y + 1.0)) * sin(at.y + 1.1 * sin(at.x * 0.63)); }

void main() {
    vec3 world = WorldPosition();
    Place(world);
    float swell = sin(dot(world.xz, vec2(0.006, 0.009)) + _Waves.x) * sin(dot(world.xz, vec2(-0.004, 0.002)) + _Waves.y);
    float facet = sin(aColor.a * 6.283 + _Waves.z);
    float shoal = Patches(world.xz / 310.0);
    float cloudShadow = smoothstep(0.35, 0.75, Patches(world.zx / 170.0 + vec2(0.0, _Waves.w)));
    vec3 water = aColor.rgb * (1.0 + shoal * vec3(0.3, 0.085, 0.015)) * (1.0 - cloudShadow * vec3(0.16, 0.085, 0.05));
    vColor = water + (0.022 * swell + 0.011 * facet) * vec3(1.1, 1.0, 0.6);
}
#else
void main() { oColor = vec4(vColor, 1.0); }
#endif
