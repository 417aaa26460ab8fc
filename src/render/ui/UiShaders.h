// The GLSL bodies of the UI pass: each quad carries its local coordinates in pixels, its half
// size, colour and style (shape, picture); the fragment shaders turn them into coverage with
// distance functions, or sample the text texture or the pictures' distance fields. Plain shapes,
// text and pictures each have a shader of their own: a software renderer runs every branch of a
// shader for every pixel. Fully transparent pixels (most of a text quad, a circle's corners) are
// discarded, so they cost no blending.
#pragma once

namespace kerbside::ui_shaders {

inline constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPixel;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aHalfSize;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aStyle;
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vHalfSize;
out vec4 vColor;
out vec2 vStyle;
void main() {
    vLocal = aLocal;
    vHalfSize = aHalfSize;
    vColor = aColor;
    vStyle = aStyle;
    gl_Position = vec4(aPixel.x / uScreen.x * 2.0 - 1.0, 1.0 - aPixel.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// What every UI fragment shader starts with (each body below follows it): the quad's inputs.
inline constexpr const char* kFragmentHead = R"(
in vec2 vLocal;
in vec2 vHalfSize;
in vec4 vColor;
in vec2 vStyle;
uniform sampler2D uTexture;
out vec4 fragColor;
)";

// Every shape is one rounded box (a software renderer would run four distance functions for each
// pixel if each had its own branch): a rectangle has no rounding, a circle is a square box rounded
// all the way, and a ring is the band around a circle's edge.
inline constexpr const char* kShapeFragment = R"(
float Box(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
    int shape = int(vStyle.x + 0.5);
    float minHalf = min(vHalfSize.x, vHalfSize.y);
    bool round = shape >= 2;
    float radius = round ? minHalf : (shape == 1 ? min(minHalf * 0.45, 24.0) : 0.0);
    float distance = Box(vLocal, round ? vec2(minHalf) : vHalfSize, radius);
    distance = shape == 3 ? abs(distance + minHalf * 0.12) - minHalf * 0.1 : distance;
    fragColor = vec4(vColor.rgb, vColor.a * clamp(0.5 - distance, 0.0, 1.0));
    if (fragColor.a <= 0.0) discard;
}
)";

// Text (the texture's one channel of coverage as alpha, in the quad's colour) and images (the
// texture's colours, stored bottom row first as OpenGL renders them).
inline constexpr const char* kTexturedFragment = R"(

void main() {
    float image = vStyle.x > 5.5 ? 1.0 : 0.0;
    vec2 uv = vec2(vLocal.x / vHalfSize.x * 0.5 + 0.5, 0.5 + (image * 2.0 - 1.0) * vLocal.y / vHalfSize.y * 0.5);
    vec4 texel = texture(uTexture, uv);
    fragColor = mix(vec4(vColor.rgb, vColor.a * texel.r), vec4(texel.rgb, vColor.a), image);
    if (fragColor.a <= 0.0) discard;
}
)";

// A picture's coverage from its distance field in the atlas (UiPictureAtlas): the cell of picture
// vStyle.y, its texel centres spanning the picture's -1 to 1. CELL, CELLS and DISTANCE_SCALE are
// the atlas's constants, defined before this body.
inline constexpr const char* kPictureFragment = R"(
void main() {
    float minHalf = min(vHalfSize.x, vHalfSize.y);
    vec2 texel = (clamp(vLocal / minHalf, -1.0, 1.0) * 0.5 + 0.5) * (CELL - 1.0) + 0.5;
    vec2 uv = vec2((vStyle.y * CELL + texel.x) / (CELL * CELLS), texel.y / CELL);
    float distance = (0.5 - texture(uTexture, uv).r) / DISTANCE_SCALE * minHalf;
    fragColor = vec4(vColor.rgb, vColor.a * clamp(0.5 - distance, 0.0, 1.0));
    if (fragColor.a <= 0.0) discard;
}
)";

}  // namespace kerbside::ui_shaders
