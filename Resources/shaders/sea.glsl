// Facets that catch the light in turn as a swell rolls through them. A facet's alpha is its phase.
VARYING vec3 vColor;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    Place(world);
    float swell = sin(dot(world.xz, vec2(0.006, 0.009)) + uTime * 0.9) * sin(dot(world.xz, vec2(-0.004, 0.002)) + uTime * 0.3);
    float facet = sin(aColor.a * 6.283 + uTime * 1.2);
    vColor = aColor.rgb + (0.022 * swell + 0.011 * facet) * vec3(1.1, 1.0, 0.6);
}
#else
void main() { oColor = vec4(vColor, 1.0); }
#endif
