// GLSL for the pass that brings a 3D view drawn below the window's resolution into the window,
// where the GPU affords it (WorldResolution): `Enlarged(picture, uv)`, the picture sampled with linear
// filtering, lightly sharpened where it has fine detail, which filtering alone would blur, and
// smoothed along its hard edges, whose stairs of a source pixel each would show at the window's
// size. Seven filtered taps a pixel.
#pragma once

namespace kerbside {

inline constexpr const char* kEnlargingShader = R"(
const vec3 kLuma = vec3(0.299, 0.587, 0.114);
// How much of the difference from its neighbours a pixel gains; more rings round edges.
const float kSharpening = 0.35;
vec3 Enlarged(sampler2D picture, vec2 uv) {
    vec2 texel = 1.0 / vec2(textureSize(picture, 0));
    vec3 centre = texture(picture, uv).rgb;
    vec3 north = texture(picture, uv + vec2(0.0, texel.y)).rgb;
    vec3 south = texture(picture, uv - vec2(0.0, texel.y)).rgb;
    vec3 east = texture(picture, uv + vec2(texel.x, 0.0)).rgb;
    vec3 west = texture(picture, uv - vec2(texel.x, 0.0)).rgb;
    float n = dot(north, kLuma), s = dot(south, kLuma), e = dot(east, kLuma), w = dot(west, kLuma);
    float c = dot(centre, kLuma);
    float contrast = max(max(max(n, s), max(e, w)), c) - min(min(min(n, s), min(e, w)), c);
    // Kept within the neighbours' range, the sharpening adds no halo.
    vec3 least = min(min(min(north, south), min(east, west)), centre);
    vec3 most = max(max(max(north, south), max(east, west)), centre);
    vec3 sharpened = clamp(centre + kSharpening * (4.0 * centre - north - south - east - west) * 0.25, least, most);
    // Across an edge the brightness changes, along it it does not: two taps along the edge, a
    // source pixel and a half either side, average its stairs away.
    vec2 across = vec2(e - w, n - s);
    vec2 along = normalize(vec2(-across.y, across.x) + vec2(1e-6, 0.0)) * texel * 1.5;
    vec3 smoothed = (2.0 * centre + texture(picture, uv + along).rgb + texture(picture, uv - along).rgb) * 0.25;
    return mix(sharpened, smoothed, smoothstep(0.06, 0.25, contrast));
}
)";

}  // namespace kerbside
