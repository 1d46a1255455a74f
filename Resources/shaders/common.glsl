// Put before every shader. A shader is one file, compiled once with VERTEX defined and once without.
// A uniform is set from the material's or the renderer's property of the same name, and is 0 otherwise. What moves
// in cycles takes a property that the material sets turning: angles from 0 up to 2π, which never jump.
precision highp float;

uniform mat4 uViewProjection;
uniform float uPixelsPerUnit;

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aPoseX;
layout(location = 4) in vec4 aPoseY;
layout(location = 5) in vec4 aPoseZ;
layout(location = 6) in vec4 aTint;

vec3 ToWorld(vec4 local) { return vec3(dot(aPoseX, local), dot(aPoseY, local), dot(aPoseZ, local)); }
vec3 WorldPosition() { return ToWorld(vec4(aPosition, 1.0)); }
vec3 WorldNormal() { return normalize(ToWorld(vec4(aNormal, 0.0))); }
vec4 OwnColor() { return aColor * aTint; }
void Place(vec3 world) { gl_Position = uViewProjection * vec4(world, 1.0); }

// One warm sun, high in the south-west, and a cool fill from the sky. A level face shows its own colour.
vec3 Light(vec3 normal) {
    const vec3 TO_SUN = vec3(-0.48, 0.8, -0.36);
    const vec3 SUN = vec3(0.45, 0.39, 0.27);
    const vec3 SKY = vec3(0.64, 0.69, 0.785);
    return SKY * (0.93 + 0.07 * normal.y) + SUN * max(dot(normal, TO_SUN), 0.0);
}
#else
#define VARYING in

layout(location = 0) out vec4 oColor;
#endif
