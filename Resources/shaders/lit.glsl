VARYING vec4 vColor;

#ifdef VERTEX
uniform float _AmbientPower;

void main() {
    Place(WorldPosition());
    vColor = OwnColor() * vec4(Light(WorldNormal()) + _AmbientPower, 1.0);
}
#else
void main() { oColor = vColor; }
#endif
