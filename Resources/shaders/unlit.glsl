VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    Place(WorldPosition());
    vColor = OwnColor();
}
#else
void main() { oColor = vColor; }
#endif
