// The GLSL bodies of the 3D pass (after the path's preamble): instanced meshes lit by a sun and an
// ambient sky term, worked out per vertex (the meshes are faceted, so per vertex is per face),
// which leaves the software renderer's fragments little to do; distance fog stays per fragment,
// as a road or ground plane has its corners far away. Surfaces
// decorated per fragment (window rows, lane markings) are separate programs, chosen by SURFACE,
// so plain meshes never pay for them. The same program flattens the casters onto the ground
// along the sun for the shadow pass. After dark a share of the windows glows, whatever the light
// outside, and the player's bus throws a cone of light ahead (per fragment, as it falls on the
// road's few large faces).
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
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform float uShadowPass;
uniform float uGroundY;
out vec4 vColor;
out vec3 vLight;
out vec3 vWorld;
#if SURFACE == 1
out vec3 vWindowCell;
out vec2 vWindowRows;
#elif SURFACE == 2
out vec3 vLocal;
out vec3 vLocalNormal;
out vec3 vScale;
#endif
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec3 scale = vec3(length(model[0].xyz), length(model[1].xyz), length(model[2].xyz));
    vec4 world = model * vec4(aPosition, 1.0);
    if (uShadowPass > 0.5) {
        float height = max(world.y - uGroundY, 0.0);
        world.xyz -= uTowardSun * (height / uTowardSun.y);
        world.y = uGroundY + 0.04;
    }
    vec3 n = normalize(mat3(model) * (aNormal / max(scale * scale, vec3(1e-8))));
    vLight = uAmbient * (0.65 + 0.35 * n.y) + uSunColor * max(dot(n, uTowardSun), 0.0);
    vWorld = world.xyz;
    vColor = vec4(mix(aTint.rgb, aTint.rgb * aColor.rgb, aTint.a), aColor.a);
#if SURFACE == 1
    // Window cells of 3.2 m by a 3.4 m storey, counted along each wall from its corner; x and y
    // vary linearly across a face, so the fragments only take the fraction. z is 0 on the roof.
    vec3 local = aPosition * scale;
    float along = abs(aNormal.x) > 0.5 ? local.z : local.x;
    vWindowCell = vec3(along / 3.2, (local.y + scale.y * 0.5) / 3.4, abs(aNormal.y) > 0.5 ? 0.0 : 1.0);
    // No windows on the ground floor's lower part, nor in the metre under the roof.
    vWindowRows = vec2(2.5, scale.y - 1.0) / 3.4;
#elif SURFACE == 2
    vLocal = aPosition * scale;
    vLocalNormal = aNormal;
    vScale = scale;
#endif
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kFragment = R"(
in vec4 vColor;
in vec3 vLight;
in vec3 vWorld;
#if SURFACE == 1
in vec3 vWindowCell;
in vec2 vWindowRows;
#elif SURFACE == 2
in vec3 vLocal;
in vec3 vLocalNormal;
in vec3 vScale;
#endif
uniform vec3 uFogColor;
uniform vec3 uCameraPosition;
uniform vec2 uFogRange;
uniform float uShadowPass;
uniform float uLitWindows;
uniform vec3 uHeadlightPosition;
uniform vec3 uHeadlightDirection;
uniform float uHeadlightReach;  // 0: no headlights
out vec4 fragColor;

vec3 Headlight() {
    if (uHeadlightReach <= 0.0) return vec3(0.0);
    vec3 d = vWorld - uHeadlightPosition;
    float distance = length(d);
    float cone = smoothstep(0.86, 0.96, dot(d, uHeadlightDirection) / max(distance, 0.01));
    float fall = clamp(1.0 - distance / uHeadlightReach, 0.0, 1.0);
    return vec3(1.0, 0.92, 0.74) * (1.6 * cone * fall * fall);
}

#if SURFACE == 1
vec3 Shade(vec3 base, vec3 light) {
    if (vWindowCell.z < 0.5) return base * 0.8 * light;
    vec2 cell = fract(vWindowCell.xy);
    bool pane = cell.x > 0.22 && cell.x < 0.78 && cell.y > 0.3 && cell.y < 0.8 && vWindowCell.y > vWindowRows.x
             && vWindowCell.y < vWindowRows.y;
    if (!pane) return base * light;
    float shade = fract(dot(floor(vWindowCell.xy), vec2(0.37, 0.61)));
    // Which windows are lit stays fixed per window, so the city does not flicker as it turns.
    float pick = fract(sin(dot(floor(vWindowCell.xy), vec2(12.9898, 78.233))) * 43758.5453);
    if (pick < uLitWindows) return vec3(1.0, 0.82, 0.5) * (0.75 + 0.35 * shade);
    return (vec3(0.16, 0.22, 0.32) + 0.1 * shade) * light;
}
#elif SURFACE == 2
vec3 Decorate(vec3 base) {
    bool lengthwise = vScale.z >= vScale.x;
    float across = lengthwise ? vLocal.x : vLocal.z;
    float along = lengthwise ? vLocal.z : vLocal.x;
    float halfWidth = (lengthwise ? vScale.x : vScale.z) * 0.5;
    if (abs(across) < 0.12 && fract(along / 6.0) < 0.5) return vec3(0.95, 0.8, 0.25);
    if (abs(abs(across) - (halfWidth - 0.45)) < 0.1) return vec3(0.9);
    return base;
}
vec3 Shade(vec3 base, vec3 light) { return Decorate(base) * light; }
#else
vec3 Shade(vec3 base, vec3 light) { return base * light; }
#endif

void main() {
    float fog = clamp((length(vWorld - uCameraPosition) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    if (uShadowPass > 0.5) {
        fragColor = vec4(0.0, 0.0, 0.05, 0.38 * (1.0 - fog));
        return;
    }
    fragColor = vec4(mix(Shade(vColor.rgb, vLight + Headlight()), uFogColor, fog), vColor.a);
}
)";

}  // namespace kerbside::scene_shaders
