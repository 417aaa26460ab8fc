// The GLSL bodies of the UI pass: each quad carries its local coordinates in pixels, its half
// size, colour and style (shape, picture); the fragment shaders turn them into coverage with
// distance functions, or sample the text texture. Plain shapes and text, which cover most of
// the screen, have a shader of their own: a software renderer runs every branch of a shader for
// every pixel, and the pictures' distance functions are many: each picture is a variant of its own
// (PICTURE, see UiPainter), compiled when first drawn. Fully transparent pixels (most of a
// text quad, a circle's corners) are discarded, so they cost no blending.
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

// What every UI fragment shader starts with (each body below follows it): the quad's inputs and
// the rounded box's distance, which plain shapes and pictures both draw.
inline constexpr const char* kFragmentHead = R"(
in vec2 vLocal;
in vec2 vHalfSize;
in vec4 vColor;
in vec2 vStyle;
uniform sampler2D uTexture;
out vec4 fragColor;

float Box(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
)";

// Every shape is one rounded box (a software renderer would run four distance functions for each
// pixel if each had its own branch): a rectangle has no rounding, a circle is a square box rounded
// all the way, and a ring is the band around a circle's edge.
inline constexpr const char* kShapeFragment = R"(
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

inline constexpr const char* kPictureFragment = R"(
float Segment(vec2 p, vec2 a, vec2 b, float width) {
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h) - width;
}
float Triangle(vec2 p, vec2 a, vec2 b, vec2 c) {
    vec2 e0 = b - a, e1 = c - b, e2 = a - c;
    vec2 v0 = p - a, v1 = p - b, v2 = p - c;
    vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
    float s = sign(e0.x * e2.y - e0.y * e2.x);
    vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                     vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                 vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -sqrt(d.x) * sign(d.y);
}
float Heart(vec2 p) {
    p.y = -p.y * 1.1 + 0.65;
    p.x = abs(p.x);
    if (p.y + p.x > 1.0) return sqrt(dot(p - vec2(0.25, 0.75), p - vec2(0.25, 0.75))) - sqrt(2.0) / 4.0;
    vec2 a = p - vec2(0.0, 1.0), b = p - 0.5 * max(p.x + p.y, 0.0);
    return sqrt(min(dot(a, a), dot(b, b))) * sign(p.x - p.y);
}
float Star(vec2 p) {
    float angle = atan(p.x, p.y);
    float sector = 6.2831853 / 5.0;
    float a = mod(angle + sector * 0.5, sector) - sector * 0.5;
    vec2 q = length(p) * vec2(cos(a), abs(sin(a)));
    return Triangle(q, vec2(0.0), vec2(0.95, 0.0), vec2(0.38 * cos(0.628), 0.38 * sin(0.628))) ;
}
float Gear(vec2 p) {
    float angle = atan(p.y, p.x);
    float teeth = 0.78 + 0.14 * clamp(cos(angle * 8.0) * 3.0, -1.0, 1.0);
    return max(length(p) - teeth, 0.3 - length(p));
}
float Picture(vec2 p) {
#if PICTURE == 1
    return Heart(p);
#elif PICTURE == 2
    return min(Box(p - vec2(0.0, -0.3), vec2(0.65, 0.5), 0.1),
               max(abs(length(p - vec2(0.0, 0.25)) - 0.38) - 0.1, -p.y + 0.2));
#elif PICTURE == 3
    return min(Box(p - vec2(-0.25, 0.0), vec2(0.55, 0.16), 0.0),
               Triangle(p, vec2(0.2, 0.6), vec2(0.95, 0.0), vec2(0.2, -0.6)));
#elif PICTURE == 4
    return Star(p);
#elif PICTURE == 5
    return max(length(p) - 0.95, -(abs(length(p) - 0.62) - 0.07));
#elif PICTURE == 6
    return min(Segment(p, vec2(-0.6), vec2(0.6), 0.14), Segment(p, vec2(-0.6, 0.6), vec2(0.6, -0.6), 0.14));
#elif PICTURE == 7
    return min(Segment(p, vec2(-0.65, 0.0), vec2(-0.2, -0.5), 0.14),
               Segment(p, vec2(-0.2, -0.5), vec2(0.7, 0.55), 0.14));
#elif PICTURE == 8
    return Triangle(p, vec2(-0.55, 0.75), vec2(0.8, 0.0), vec2(-0.55, -0.75));
#elif PICTURE == 9
    return min(Box(p - vec2(-0.35, 0.0), vec2(0.17, 0.7), 0.04), Box(p - vec2(0.35, 0.0), vec2(0.17, 0.7), 0.04));
#elif PICTURE == 10
    return min(Triangle(p, vec2(-0.9, 0.05), vec2(0.0, 0.85), vec2(0.9, 0.05)),
               Box(p - vec2(0.0, -0.4), vec2(0.6, 0.48), 0.0));
#elif PICTURE == 11
    return Gear(p);
#elif PICTURE == 12
    float rim = abs(length(p) - 0.82) - 0.12;
    float hub = length(p) - 0.2;
    float spokes = min(Segment(p, vec2(-0.8, 0.05), vec2(0.8, 0.05), 0.1), Segment(p, vec2(0.0), vec2(0.0, -0.8), 0.1));
    return min(min(rim, hub), spokes);
#elif PICTURE == 13
    return max(Box(p, vec2(0.55, 0.9), 0.18), -Box(vec2(p.x, mod(p.y + 0.9, 0.36) - 0.18), vec2(0.4, 0.06), 0.0));
#elif PICTURE == 14
    return min(max(Box(p - vec2(0.0, 0.1), vec2(0.9, 0.5), 0.12), -Box(p - vec2(0.0, 0.3), vec2(0.75, 0.18), 0.04)),
               min(length(p - vec2(-0.5, -0.5)) - 0.18, length(p - vec2(0.5, -0.5)) - 0.18));
#elif PICTURE == 15
    return min(Triangle(p, vec2(-0.7, 0.0), vec2(0.1, 0.75), vec2(0.1, -0.75)),
               Box(p - vec2(-0.55, 0.0), vec2(0.25, 0.3), 0.0));
#else
    return 1.0;
#endif
}

void main() {
    float minHalf = min(vHalfSize.x, vHalfSize.y);
    float distance = Picture(vLocal / minHalf) * minHalf;
    fragColor = vec4(vColor.rgb, vColor.a * clamp(0.5 - distance, 0.0, 1.0));
    if (fragColor.a <= 0.0) discard;
}
)";

}  // namespace kerbside::ui_shaders
