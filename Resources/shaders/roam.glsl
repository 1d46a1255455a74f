// Bends a mesh that faces +Z onto a circle round its origin, and carries it along. On the way it swings to and fro,
// each vertex by as much as its alpha.
VARYING vec3 vColor;

#ifdef VERTEX
uniform float _Radius;
uniform float _Lap;    // Turning: how far round the circle.
uniform vec4 _Swing;   // How far sideways, how far upwards, and how many times in a lap, a whole number.

void main() {
    float angle = _Lap + aPosition.z / _Radius;
    vec2 swing = _Swing.xy * aColor.a * sin(angle * _Swing.z);
    mat3 turn = mat3(cos(angle), 0.0, -sin(angle), 0.0, 1.0, 0.0, sin(angle), 0.0, cos(angle));
    Place(ToWorld(vec4(turn * vec3(aPosition.xy + swing - vec2(_Radius, 0.0), 0.0), 1.0)));
    vColor = OwnColor().rgb * Light(normalize(ToWorld(vec4(turn * aNormal, 0.0))));
}
#else
void main() { oColor = vec4(vColor, 1.0); }
#endif
