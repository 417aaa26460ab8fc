// The GLSL bodies of the sky (after the path's preamble): a dome of view directions round the
// camera, pushed to the far plane, so the depth test leaves it only the pixels nothing else
// covered. Everything is worked out per vertex: the gradient from the horizon (the fog's colour,
// so faded buildings melt into it) up to a deeper zenith, the sun's glow, and a layer of cloud
// projected onto a plane overhead, a few sines folded into each other. The dome's rings are
// spaced so that the clouds' pattern is sampled finely enough everywhere, and the software
// renderer's fragments, which the sky has many of, only pass the colour on. The sun's disc (the
// moon's after dark) is a small quad of its own, blended over the sky.
#pragma once

namespace kerbside::sky_shaders {

// How much cloud lies in a direction, and its brightness there (n); both the dome and the sun's
// disc, which clouds pass over, use it.
inline constexpr const char* kCloudPattern = R"(
uniform float uClouds;  // 0 to 1: clear to overcast
float CloudCover(vec3 direction, out float n) {
    float up = max(direction.y, 0.0);
    vec2 p = direction.xz / (up + 0.06) * 1.7;
    n = sin(p.x * 1.1 + 1.6 * sin(p.y * 0.7)) * sin(p.y * 0.9 + 1.4 * sin(p.x * 0.6 + 1.0));
    n += 0.5 * sin(p.x * 2.3 - p.y * 1.9 + 0.7) * sin(p.y * 2.7 + p.x * 0.8);
    // Low down the clouds thin into the haze.
    return smoothstep(1.05 - 2.2 * uClouds, 1.45 - 2.2 * uClouds, n) * smoothstep(0.1, 0.3, up);
}
)";

inline constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aDirection;
uniform mat4 uViewRotation;  // the projection times the camera's turn, without its place
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uCloudLit;
uniform vec3 uCloudShade;
uniform vec3 uTowardSun;
uniform vec3 uSunGlow;
out vec3 vColor;
void main() {
    float up = max(aDirection.y, 0.0);
    vec3 sky = mix(uHorizon, uZenith, up * (2.0 - up));
    float sun = max(dot(aDirection, uTowardSun), 0.0);
    float glow = sun * sun;
    glow *= glow;
    glow *= glow;
    sky += uSunGlow * (0.12 * sun * sun + 0.3 * glow * glow);
    float n;
    float cover = CloudCover(aDirection, n);
    vec3 cloud = mix(uCloudShade, uCloudLit, clamp(0.35 + 0.45 * n + 0.3 * sun, 0.0, 1.0));
    vColor = mix(sky, cloud, cover);
    gl_Position = (uViewRotation * vec4(aDirection, 1.0)).xyww;
}
)";

// The gradient dithered by a level of the frame's 8 bits either way, so that it shows no bands
// (a few operations a pixel, without a texture).
inline constexpr const char* kFragment = R"(
in vec3 vColor;
out vec4 fragColor;
void main() {
    float dither = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    fragColor = vec4(vColor + (dither - 0.5) * (2.0 / 255.0), 1.0);
}
)";

// The sun's disc: a quad facing the camera at the far plane, round the sun's direction, its
// corners at +-1 in `aDirection`'s x and y.
inline constexpr const char* kDiscVertex = R"(
layout(location = 0) in vec3 aDirection;
uniform mat4 uViewRotation;
uniform vec3 uTowardSun;
uniform vec3 uDiscRight;  // across the disc, its radius long
uniform vec3 uDiscUp;
out vec2 vCorner;
out float vClear;
void main() {
    vCorner = aDirection.xy;
    float n;
    vClear = 1.0 - 0.9 * CloudCover(uTowardSun, n);
    vec3 direction = uTowardSun + aDirection.x * uDiscRight + aDirection.y * uDiscUp;
    gl_Position = (uViewRotation * vec4(direction, 1.0)).xyww;
}
)";

inline constexpr const char* kDiscFragment = R"(
in vec2 vCorner;
in float vClear;
uniform vec3 uSunDisc;
out vec4 fragColor;
void main() {
    float r = dot(vCorner, vCorner);
    float disc = max(1.0 - smoothstep(0.3, 0.4, r), 0.35 * (1.0 - smoothstep(0.4, 1.0, r)));
    fragColor = vec4(uSunDisc, disc * vClear);
}
)";

}  // namespace kerbside::sky_shaders
