// The GLSL bodies of the 3D pass (after the path's preamble): instanced meshes lit by a sun, an
// ambient sky term and distance fog, decorated per surface kind; the same program flattens the
// casters onto the ground along the sun for the shadow pass.
#pragma once

namespace kerbside::scene_shaders {

inline constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uTowardSun;
uniform float uShadowPass;
uniform float uGroundY;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec3 vLocal;
out vec3 vLocalNormal;
out vec3 vScale;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec3 scale = vec3(length(model[0].xyz), length(model[1].xyz), length(model[2].xyz));
    vec4 world = model * vec4(aPosition, 1.0);
    if (uShadowPass > 0.5) {
        float height = max(world.y - uGroundY, 0.0);
        world.xyz -= uTowardSun * (height / uTowardSun.y);
        world.y = uGroundY + 0.04;
    }
    vNormal = mat3(model) * (aNormal / max(scale * scale, vec3(1e-8)));
    vWorld = world.xyz;
    vColor = vec4(mix(aTint.rgb, aTint.rgb * aColor.rgb, aTint.a), aColor.a);
    vLocal = aPosition * scale;
    vLocalNormal = aNormal;
    vScale = scale;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec3 vLocal;
in vec3 vLocalNormal;
in vec3 vScale;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform int uSurface;
uniform float uShadowPass;
out vec4 fragColor;

vec3 WindowRows(vec3 base) {
    if (abs(vLocalNormal.y) > 0.5) return base * 0.8;
    float along = abs(vLocalNormal.x) > 0.5 ? vLocal.z : vLocal.x;
    float height = vLocal.y + vScale.y * 0.5;
    vec2 cell = fract(vec2(along / 3.2, height / 3.4));
    bool pane = cell.x > 0.22 && cell.x < 0.78 && cell.y > 0.3 && cell.y < 0.8 && height > 2.5
             && height < vScale.y - 1.0;
    return pane ? vec3(0.16, 0.22, 0.32) + 0.1 * fract(floor(along / 3.2) * 0.37 + floor(height / 3.4) * 0.61)
                : base;
}

vec3 RoadMarkings(vec3 base) {
    bool lengthwise = vScale.z >= vScale.x;
    float across = lengthwise ? vLocal.x : vLocal.z;
    float along = lengthwise ? vLocal.z : vLocal.x;
    float halfWidth = (lengthwise ? vScale.x : vScale.z) * 0.5;
    bool centre = abs(across) < 0.12 && fract(along / 6.0) < 0.5;
    bool edge = abs(abs(across) - (halfWidth - 0.45)) < 0.1;
    if (centre) return vec3(0.95, 0.8, 0.25);
    if (edge) return vec3(0.9);
    return base;
}

void main() {
    float distanceToCamera = length(vWorld - uCameraPosition);
    float fog = clamp((distanceToCamera - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    if (uShadowPass > 0.5) {
        fragColor = vec4(0.0, 0.0, 0.05, 0.38 * (1.0 - fog));
        return;
    }
    vec3 base = vColor.rgb;
    if (uSurface == 1) base = WindowRows(base);
    if (uSurface == 2) base = RoadMarkings(base);
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, uTowardSun), 0.0);
    float sky = 0.65 + 0.35 * n.y;
    vec3 lit = base * (uAmbient * sky + uSunColor * sun);
    fragColor = vec4(mix(lit, uFogColor, fog), vColor.a);
}
)";

}  // namespace kerbside::scene_shaders
