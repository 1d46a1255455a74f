// Icons, letters and rounded shapes from the atlas. The normal's slot carries the edges.
VARYING vec2 vUv;
VARYING vec4 vColor;
flat VARYING vec3 vEdges;

#ifdef VERTEX
layout(location = 7) in vec2 aUv;

void main() {
    Place(aPosition);
    vUv = aUv;
    vColor = aColor;
    vEdges = aNormal;
}
#else
uniform sampler2D uAtlas;

void main() {
    const vec2 DISC_CENTER = vec2(-4.0);
    vec4 texel = texture(uAtlas, vUv);
    if (vUv.x < -1.0) texel = vec4(vec3(1.0), 1.0 - distance(vUv, DISC_CENTER) / 2.0);
    vec2 crossed = clamp((texel.a - vEdges.xy) * vEdges.z + 0.5, 0.0, 1.0);
    oColor = vColor * vec4(texel.rgb, crossed.x - crossed.y);
}
#endif
