// Chevrons on a conveyor belt that runs along its mesh's Z axis. They repeat every 20 units, which is an offset of 1.
VARYING vec2 vPlace;

#ifdef VERTEX
uniform vec4 _MainTexture;

void main() {
    Place(WorldPosition());
    vPlace = aPosition.xz / 20.0 - _MainTexture.xy;
}
#else
void main() {
    float stripe = abs(fract(vPlace.y + abs(vPlace.x) * 0.7) - 0.5);
    oColor = vec4(mix(vec3(1.0, 0.79, 0.2), vec3(0.2, 0.25, 0.32), smoothstep(0.08, 0.12, stripe)), 1.0);
}
#endif
