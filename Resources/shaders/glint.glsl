// White marks on the water that come, drift and go. A vertex's red is its phase, and its alpha its strength.
VARYING float vAlpha;

#ifdef VERTEX
uniform float _Turn;  // Turning.

void main() {
    float turn = aColor.r * 6.283 + _Turn;
    Place(WorldPosition() + vec3(-4.0, 0.0, 2.0) * cos(turn));
    vAlpha = aColor.a * smoothstep(-0.1, 0.9, sin(turn));
}
#else
void main() { oColor = vec4(1.0, 1.0, 1.0, vAlpha); }
#endif
