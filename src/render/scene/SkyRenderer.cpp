/*
 * Builds one static mesh for the sky and draws it with two shader programs. Init compiles both
 * programs, then fills a single vertex array with the dome's rings followed by the four corners of
 * the disc, so Init has to succeed before Draw. Draw sets the depth state, turns a SkyLook into
 * uniform colours and draws the dome by index. It then hands over to DrawDisc, which relies on the
 * vertex array and depth state Draw has left bound and blends the disc over the dome's pixels.
 */
#include "SkyRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "SkyShaders.h"
#include "render/window/GlHeaders.h"

namespace kerbside {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kAround = 48;
constexpr float kDiscRadius = 0.06f;  // of the disc's quad, glow included, in radians

// How far out on the cloud plane a direction `elevation` radians above the horizon meets it, in
// the pattern's units (as the vertex shader projects it).
float CloudReach(float elevation) { return std::cos(elevation) / (std::sin(elevation) + 0.06f) * 1.7f; }

// The dome's rings from the zenith down: evenly spaced on the cloud plane (the pattern's waves
// are 3 to 6 units long) until the clouds have thinned out, then the horizon, and below it
// what the fog's colour fills.
std::vector<float> RingElevations() {
    // Cloud cover in the shader is zero up to an upward component of 0.1, which is an elevation of
    // about 0.1 radians, so no fine rings are needed below that.
    constexpr float kStep = 0.75f, kCloudsGone = 0.1f;
    std::vector<float> rings;
    // CloudReach(0.1) is about 10.58, so reach runs 0, 0.75 and so on to 10.5: 15 rings, and 20
    // with the fixed ones below.
    for (float reach = 0; reach < CloudReach(kCloudsGone); reach += kStep) {
        float low = 0, high = kPi / 2;
        // Bisection for the elevation whose reach is the one wanted. Reach shrinks as elevation
        // grows, so a midpoint that reaches too far becomes the new low end.
        for (int i = 0; i < 40; ++i) ((CloudReach((low + high) / 2) > reach) ? low : high) = (low + high) / 2;
        rings.push_back((low + high) / 2);
    }
    for (float elevation : {kCloudsGone, 0.05f, 0.0f, -0.2f, -kPi / 2}) rings.push_back(elevation);
    return rings;
}

// The weight is not clamped here, so callers keep it within 0 to 1; alpha comes out as 1 whatever
// the inputs hold.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Color Scaled(Color c, float s) { return {c.r * s, c.g * s, c.b * s, 1}; }

Color Capped(Color c) { return {std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), 1}; }

float Luminance(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// glUniform writes to the program in use, so `program` must already be current.
void SetColor(const ShaderProgram& program, const char* name, Color c) {
    glUniform3f(program.Uniform(name), c.r, c.g, c.b);
}

// Overhead a clear sky deepens towards blue; an overcast one only darkens a little.
Color Zenith(const SkyLook& look) {
    const Color clear{0.55f, 0.7f, 0.95f, 1}, overcast{0.85f, 0.85f, 0.86f, 1};
    const Color deepen = Mix(clear, overcast, look.clouds);
    return {look.horizon.r * deepen.r, look.horizon.g * deepen.g, look.horizon.b * deepen.b, 1};
}

void SetLook(const ShaderProgram& program, const SkyLook& look) {
    SetColor(program, "uHorizon", look.horizon);
    SetColor(program, "uZenith", Zenith(look));
    glUniform3f(program.Uniform("uTowardSun"), look.towardSun.x, look.towardSun.y, look.towardSun.z);
    SetColor(program, "uSunGlow", look.sunLight);
    // Clouds take the sun on their tops, more of it the brighter the day, and the sky's ambient
    // light underneath.
    const Color sunlit = Capped(
        {look.sunLight.r * 1.5f + 0.25f, look.sunLight.g * 1.5f + 0.25f, look.sunLight.b * 1.5f + 0.25f, 1});
    // The weight grows with the sun's luminance but stays within 0.1 to 0.9: a luminance of 0.5
    // gives 0.6, and from 0.75 up it stays at 0.9.
    SetColor(program, "uCloudLit",
             Mix(look.horizon, sunlit, std::clamp(Luminance(look.sunLight) * 1.2f, 0.1f, 0.9f)));
    SetColor(program, "uCloudShade", Mix(look.horizon, Scaled(look.ambient, 0.8f), 0.5f));
    glUniform1f(program.Uniform("uClouds"), std::clamp(look.clouds, 0.0f, 1.0f));
}

}  // namespace

SkyRenderer::~SkyRenderer() {
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool SkyRenderer::Init(GlPath path, std::string& error) {
    const std::string dome = std::string(sky_shaders::kCloudPattern) + sky_shaders::kVertex;
    const std::string disc = std::string(sky_shaders::kCloudPattern) + sky_shaders::kDiscVertex;
    // Both programs are built before any buffer is made, so a failed build returns with the mesh's
    // handles still 0.
    if (!dome_.Build(path, dome.c_str(), sky_shaders::kFragment, error) ||
        !disc_.Build(path, disc.c_str(), sky_shaders::kDiscFragment, error))
        return false;
    const std::vector<float> rings = RingElevations();
    std::vector<float> directions;
    for (float elevation : rings)
        for (int i = 0; i < kAround; ++i) {
            const float azimuth = 2 * kPi * static_cast<float>(i) / kAround;
            directions.insert(directions.end(), {std::cos(elevation) * std::cos(azimuth), std::sin(elevation),
                                                 std::cos(elevation) * std::sin(azimuth)});
        }
    // Counted in vertices, not floats: 20 rings of 48 put the disc's first corner at 960.
    discFirst_ = static_cast<int>(directions.size() / 3);
    directions.insert(directions.end(), {-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0});
    std::vector<std::uint32_t> indices;
    for (std::uint32_t ring = 0; ring + 1 < rings.size(); ++ring)
        for (std::uint32_t i = 0; i < kAround; ++i) {
            // The last column joins back to the first: in the top ring i = 47 gives next = 0, so a
            // = 47, b = 0, c = 95 and d = 48.
            const std::uint32_t next = (i + 1) % kAround;
            const std::uint32_t a = ring * kAround + i, b = ring * kAround + next;
            const std::uint32_t c = a + kAround, d = b + kAround;
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    indexCount_ = static_cast<int>(indices.size());
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(directions.size() * sizeof(float)),
                 directions.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glGenBuffers(1, &indexBuffer_);
    // The element buffer's binding is stored in the bound vertex array, which is why Draw need
    // only bind the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    return true;
}

void SkyRenderer::Draw(const Matrix4& projection, const CameraView& camera, const SkyLook& look) {
    // The view is taken from the origin, so the dome turns with the camera but never shifts as it
    // moves.
    const Matrix4 viewRotation = projection * Matrix4::View({}, camera.rotation);
    glBindVertexArray(vertexArray_);
    glEnable(GL_DEPTH_TEST);
    // The shaders put every vertex at depth 1; GL_LESS would reject the sky wherever the depth
    // buffer still holds a cleared value of 1.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    dome_.Use();
    glUniformMatrix4fv(dome_.Uniform("uViewRotation"), 1, GL_FALSE, viewRotation.m.data());
    SetLook(dome_, look);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    DrawDisc(viewRotation, look);
    glDisable(GL_BLEND);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// The disc is the sun's colour made bright; after dark the dim blue light makes a pale moon.
void SkyRenderer::DrawDisc(const Matrix4& viewRotation, const SkyLook& look) {
    disc_.Use();
    glUniformMatrix4fv(disc_.Uniform("uViewRotation"), 1, GL_FALSE, viewRotation.m.data());
    const Vector3 sun = look.towardSun;
    Vector3 across = Vector3::Cross(Vector3::Up(), sun);
    // Near the vertical the cross product shrinks towards zero and could not be normalised, so a
    // fixed axis stands in; the limit is about 0.001 radians from straight up or down.
    if (across.SquaredLength() < 1e-6f) across = Vector3::Right();  // the sun overhead
    const Vector3 right = across.Normalized() * kDiscRadius;
    // Crossing with the sun's direction keeps the quad square to it, and normalising again sets
    // this half side to the same 0.06 as `right`.
    const Vector3 up = Vector3::Cross(sun, right).Normalized() * kDiscRadius;
    glUniform3f(disc_.Uniform("uTowardSun"), sun.x, sun.y, sun.z);
    glUniform3f(disc_.Uniform("uDiscRight"), right.x, right.y, right.z);
    glUniform3f(disc_.Uniform("uDiscUp"), up.x, up.y, up.z);
    glUniform1f(disc_.Uniform("uClouds"), std::clamp(look.clouds, 0.0f, 1.0f));
    // Mixing half way to white lifts dim light more than bright: a channel of 0.2 becomes 0.65,
    // while 1.0 becomes 1.25 and is capped at 1.
    SetColor(disc_, "uSunDisc", Capped(Mix(Scaled(look.sunLight, 1.5f), Color::White(), 0.5f)));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLE_FAN, discFirst_, 4);
}

}  // namespace kerbside
