#include "SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>

#include "engine/MeshRenderer.h"
#include "engine/SceneGraph.h"
#include "platform/DebugLog.h"
#include "platform/UIRect.h"
#include "render/window/GlHeaders.h"

namespace kerbside {

namespace {

constexpr float kFarPlane = 700;
constexpr std::string_view kCabInterior = "Cockpit";
// A street light: an object named Lamp... with a child named Head, the lit globe.
constexpr std::string_view kLampPrefix = "Lamp";
constexpr std::string_view kLampHead = "Head";
constexpr float kLampPoolRadius = 11;  // as in the shader's pools

// Shapes smaller than this on screen are drawn in their coarse or far form (few facets, a few
// boxes); no one sees the difference.
constexpr float kCoarseBelowPixels = 40;

// The sun's depth picture's texels a side: 8 cm each over its square, so that one filtered tap
// gives the shadow an edge a hand's width wide.
constexpr int kShadowMapSide = 256;
// Just over the kerbs' tops, so that the ground the bus's shadow is laid on stands in front of them
// and of the street (whose shadow it shows from a few centimetres too high, which no one sees).
constexpr float kGroundShadowHeight = 0.21f;
// How far past the bus's footprint its shadow is laid: a low sun's shadow is clipped there. The
// chase camera stands just behind that, so the pass fills little more than the shadow's pixels.
constexpr float kGroundShadowMargin = 3.5f;
constexpr float kBusWidth = 2.5f, kBusLength = 12;

// The vertical field of view that keeps the view at least as wide as the camera asks.
float VerticalFov(const CameraView& camera, float aspect) {
    constexpr float kDegrees = 3.14159265f / 180;
    const float widest = 2 * std::atan(std::tan(camera.minHorizontalFovDegrees * kDegrees / 2) / aspect);
    return std::max(camera.verticalFovDegrees, widest / kDegrees);
}

// The mini-map is read, not looked at: at night or under heavy cloud its streets keep at least
// this share of the daylight's light, so that the roads and the route stand out from the blocks.
constexpr float kLeastMapDaylight = 0.8f;

Color AtLeast(const Color& light, const Color& daylight) {
    return {std::max(light.r, daylight.r * kLeastMapDaylight),
            std::max(light.g, daylight.g * kLeastMapDaylight),
            std::max(light.b, daylight.b * kLeastMapDaylight), 1};
}

bool IsFlat(const std::string& mesh) { return mesh == "plane" || mesh == "road"; }

// Tall objects (buildings) would throw shadows across whole streets, and slabs (pavements, kerbs)
// shadows no one sees: both are costly to fill in software. Vehicles, people, trees and street
// furniture cast.
constexpr float kTallestShadowCaster = 9;
constexpr float kLowestShadowCaster = 0.5f;
constexpr float kWidestShadowCaster = 15;

bool CastsShadow(const MeshRenderer& renderer, const Matrix4& world) {
    const float width = Vector3{world.At(0, 0), world.At(1, 0), world.At(2, 0)}.Length();
    const float height = Vector3{world.At(0, 1), world.At(1, 1), world.At(2, 1)}.Length();
    const float depth = Vector3{world.At(0, 2), world.At(1, 2), world.At(2, 2)}.Length();
    return renderer.castShadows && renderer.color.a >= 1 && !IsFlat(renderer.mesh) &&
           height <= kTallestShadowCaster && height >= kLowestShadowCaster && width <= kWidestShadowCaster &&
           depth <= kWidestShadowCaster;
}

// Sorts by a key worked out once per instance.
template <class Key>
void SortBy(std::vector<SceneInstance>& instances, Key key) {
    std::vector<std::pair<float, std::size_t>> keys(instances.size());
    for (std::size_t i = 0; i < instances.size(); ++i) keys[i] = {key(instances[i].model), i};
    std::sort(keys.begin(), keys.end());
    std::vector<SceneInstance> sorted;
    sorted.reserve(instances.size());
    for (const auto& k : keys) sorted.push_back(instances[k.second]);
    instances = std::move(sorted);
}

float AxisLength(const float* model, int column) {
    return Vector3{model[column * 4], model[column * 4 + 1], model[column * 4 + 2]}.Length();
}

// Pavements, the street surface, the grass: wide and low. They hide nothing but each other, and
// their centres say little of how near they are.
bool IsGroundSlab(const float* model) {
    constexpr float kSlabHeight = 1.5f, kSlabWidth = 20;
    return AxisLength(model, 1) < kSlabHeight &&
           std::max(AxisLength(model, 0), AxisLength(model, 2)) > kSlabWidth;
}

// Shares the vertices that triangles have in common (a sphere's, a face's corners), so the vertex
// shader, the software renderer's costliest part here, runs once per corner, not once per triangle.
void AppendIndexed(const std::vector<MeshVertex>& triangles, std::vector<MeshVertex>& vertices,
                   std::vector<std::uint32_t>& indices) {
    std::map<std::array<float, 10>, std::uint32_t> seen;
    for (const MeshVertex& v : triangles) {
        const std::array<float, 10> key{v.position[0], v.position[1], v.position[2], v.normal[0], v.normal[1],
                                        v.normal[2],   v.tint[0],     v.tint[1],     v.tint[2],   v.tint[3]};
        auto [at, fresh] = seen.emplace(key, static_cast<std::uint32_t>(vertices.size()));
        if (fresh) vertices.push_back(v);
        indices.push_back(at->second);
    }
}

float BoundingRadius(const std::vector<MeshVertex>& vertices) {
    float radius = 0;
    for (const MeshVertex& v : vertices)
        radius = std::max(radius, Vector3{v.position[0], v.position[1], v.position[2]}.Length());
    return radius;
}

float LongestAxis(const Matrix4& world) {
    const float* model = world.m.data();
    return std::max({AxisLength(model, 0), AxisLength(model, 1), AxisLength(model, 2)});
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    if (meshBuffer_) glDeleteBuffers(1, &meshBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool SceneRenderer::Init(GlPath path, std::string& error) {
    programs_ = std::make_unique<ScenePrograms>(path);
    if (!programs_->Prepare(error)) return false;
    if (!sky_.Init(path, error)) return false;
    atlas_.Init();
    // Without a depth texture to draw into, the bus keeps its flat shadow.
    shadowMap_.Init(kShadowMapSide);
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const BuiltInMesh& mesh : BuildBuiltInMeshes()) {
        const int fine = AddMesh(mesh.name, mesh.surface, mesh.vertices, vertices, indices);
        meshByName_[mesh.name] = fine;
        meshes_[static_cast<std::size_t>(fine)].atlas = mesh.atlas;
        if (!mesh.coarseVertices.empty()) {
            const int coarse =
                AddMesh(mesh.name + " (coarse)", mesh.surface, mesh.coarseVertices, vertices, indices);
            meshes_[static_cast<std::size_t>(fine)].coarse = coarse;
            meshes_[static_cast<std::size_t>(fine)].farForm = mesh.farForm;
        }
    }
    batches_.resize(meshes_.size());
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &meshBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, meshBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, tint)));
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &instanceBuffer_);
    for (GLuint attribute = 3; attribute <= 7; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    glBindVertexArray(0);
    return true;
}

int SceneRenderer::AddMesh(const std::string& name, SurfaceKind surface,
                           const std::vector<MeshVertex>& triangles, std::vector<MeshVertex>& vertices,
                           std::vector<std::uint32_t>& indices) {
    meshes_.push_back({name,
                       surface,
                       static_cast<int>(indices.size()),
                       static_cast<int>(triangles.size()),
                       BoundingRadius(triangles),
                       -1,
                       false,
                       {}});
    AppendIndexed(triangles, vertices, indices);
    return static_cast<int>(meshes_.size()) - 1;
}

int SceneRenderer::MeshIndex(const std::string& name, DebugLog& log) {
    auto found = meshByName_.find(name);
    if (found != meshByName_.end()) return found->second;
    if (reportedUnknown_.insert(name).second)
        log.Error("MeshRenderer: no built-in mesh named \"" + name + "\"; drawing a cube");
    return meshByName_.at("cube");
}

void SceneRenderer::Collect(const GameObject& object, const Matrix4& parentWorld, const ViewVolume& view,
                            DebugLog& log) {
    if (!object.ActiveSelf()) return;
    const Matrix4 world =
        parentWorld * Matrix4::Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    const Vector3 center{world.At(0, 3), world.At(1, 3), world.At(2, 3)};
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
        if (!renderer || !renderer->Enabled() || renderer->color.a <= 0) continue;
        int mesh = MeshIndex(renderer->mesh, log);
        const MeshRange& range = meshes_[static_cast<std::size_t>(mesh)];
        const float radius = range.boundingRadius * LongestAxis(world);
        if (!(renderer->glows ? view.SeesThroughFog(center, radius) : view.Sees(center, radius))) continue;
        if (range.coarse >= 0 && ((!detail_.fineRoundShapes && !range.farForm) ||
                                  view.PixelsAcross(center, radius) < kCoarseBelowPixels))
            mesh = range.coarse;
        SceneInstance instance;
        std::copy(world.m.begin(), world.m.end(), instance.model);
        const Color c = renderer->color;
        std::copy_n(&c.r, 4, instance.color);
        Batch& batch = batches_[static_cast<std::size_t>(mesh)];
        batch
            .lists[renderer->glows                ? kGlowing
                   : c.a < 1                      ? kTransparent
                   : IsGroundSlab(instance.model) ? kGround
                                                  : kOpaque]
            .push_back(instance);
        if (CastsShadow(*renderer, world))
            batch.lists[sunShadow_ && NearBus(center) ? kNearCasters : kShadowCasters].push_back(instance);
        if (renderer->seenThrough > 0) {
            instance.color[3] = std::min(renderer->seenThrough, 1.0f);
            batch.lists[renderer->glows ? kGlowingSeenThrough : kSeenThrough].push_back(instance);
        }
    }
    NoteLampHead(object, world, view);
    for (const auto& child : object.Children())
        if (Drawn(object, *child)) Collect(*child, world, view, log);
}

// Only after dark, where the view sees the lamp's pool.
void SceneRenderer::NoteLampHead(const GameObject& lamp, const Matrix4& world, const ViewVolume& view) {
    if (air_.litWindows <= 0 || !lamp.Name().starts_with(kLampPrefix)) return;
    for (const auto& child : lamp.Children()) {
        if (child->Name() != kLampHead || !child->ActiveSelf()) continue;
        const Vector3 head = world.TransformPoint(child->LocalPosition());
        if (view.Sees({head.x, 0, head.z}, kLampPoolRadius))
            lampHeads_.emplace_back((head - eye_).Length(), head);
    }
}

void SceneRenderer::ChooseLampPools() {
    lampPools_.fill(0);
    const std::size_t pooled = std::min<std::size_t>(lampHeads_.size(), kPooledLamps);
    std::partial_sort(lampHeads_.begin(), lampHeads_.begin() + static_cast<std::ptrdiff_t>(pooled),
                      lampHeads_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < pooled; ++i) {
        const Vector3& head = lampHeads_[i].second;
        std::copy_n(std::array<float, 4>{head.x, head.y, head.z, 1}.data(), 4, &lampPools_[4 * i]);
    }
}

// A vehicle's interior is seen only from its cab, and from there nothing else of the vehicle:
// the inside of its body and glass would stand between the driver and the road.
bool SceneRenderer::Drawn(const GameObject& parent, const GameObject& child) const {
    if (&parent == cab_) return child.Name() == kCabInterior;
    return child.Name() != kCabInterior;
}

void SceneRenderer::Upload() {
    uploaded_.clear();
    for (Batch& batch : batches_)
        for (int list = 0; list < kLists; ++list) {
            batch.uploadedAt[static_cast<std::size_t>(list)] = uploaded_.size();
            const auto& instances = batch.lists[static_cast<std::size_t>(list)];
            uploaded_.insert(uploaded_.end(), instances.begin(), instances.end());
        }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each frame (orphaning) lets the driver keep drawing from the last one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uploaded_.size() * sizeof(SceneInstance)),
                 uploaded_.data(), GL_STREAM_DRAW);
}

void SceneRenderer::DrawInstances(const MeshRange& mesh, std::size_t first, std::size_t count) {
    const auto stride = static_cast<GLsizei>(sizeof(SceneInstance));
    const std::size_t start = first * sizeof(SceneInstance);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(
            3 + column, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<void*>(start + offsetof(SceneInstance, model) + column * 4 * sizeof(float)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(start + offsetof(SceneInstance, color)));
    glDrawElementsInstanced(
        GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT,
        reinterpret_cast<void*>(static_cast<std::size_t>(mesh.first) * sizeof(std::uint32_t)),
        static_cast<GLsizei>(count));
}

// The sun stands where the atmosphere says (by default high in the south-west, so shadows fall
// short and to the north-east); a sun below the horizon is held just over it.
void SceneRenderer::SetAtmosphere(const Atmosphere* atmosphere) {
    air_ = Air{};
    if (!atmosphere) return;
    air_.sky = atmosphere->sky;
    air_.sunLight = atmosphere->sunLight;
    air_.ambient = atmosphere->ambient;
    const Vector3 toward{atmosphere->towardSun.x, std::max(atmosphere->towardSun.y, 0.05f),
                         atmosphere->towardSun.z};
    air_.towardSun = toward.Normalized();
    air_.fogStart = std::max(0.0f, atmosphere->fogStart);
    air_.fogEnd = std::clamp(atmosphere->fogEnd, air_.fogStart + 1, kFarPlane);
    air_.litWindows = std::clamp(atmosphere->litWindows, 0.0f, 1.0f);
    air_.headlights = atmosphere->headlights;
    air_.rain = std::clamp(atmosphere->rain, 0.0f, 1.0f);
    air_.clouds = std::clamp(atmosphere->clouds, 0.0f, 1.0f);
}

// The lamps sit low in the bus's nose and aim a little down, so the pool of light starts a few
// metres ahead and fades out by the reach.
void SceneRenderer::SetPlayerBus(const GameObject* bus) {
    constexpr float kNose = 6, kLampHeight = 1, kAimDown = 0.12f;
    headlight_.reset();
    busPosition_.reset();
    if (!bus) return;
    busPosition_ = bus->Position();
    busForward_ = bus->Forward();
    const Vector3 forward = bus->Forward();
    headlight_ = Headlight{bus->Position() + forward * kNose + Vector3::Up() * kLampHeight,
                           (forward - Vector3::Up() * kAimDown).Normalized()};
}

// A short view (a mirror's) closes in its fog early, so that nothing pops at its end.
float SceneRenderer::FogEnd(const CameraView& camera) const {
    return camera.farthest > 0 ? std::min(camera.farthest, air_.fogEnd) : air_.fogEnd;
}

float SceneRenderer::FogStart(const CameraView& camera) const {
    constexpr float kShortFogShare = 0.6f;
    return camera.farthest > 0 ? std::min(air_.fogStart, FogEnd(camera) * kShortFogShare) : air_.fogStart;
}

void SceneRenderer::SetFrameUniforms(const ShaderProgram& program, const Matrix4& viewProjection,
                                     const CameraView& camera) {
    program.Use();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
    // A map is read, not lived in: it keeps at least the light of day whatever the level's hour.
    const bool map = camera.orthographicHalfHeight > 0;
    const Vector3 towardSun = map ? Air{}.towardSun : air_.towardSun;
    glUniform3f(program.Uniform("uTowardSun"), towardSun.x, towardSun.y, towardSun.z);
    const Color sun = map ? AtLeast(air_.sunLight, Air{}.sunLight) : air_.sunLight;
    const Color ambient = map ? AtLeast(air_.ambient, Air{}.ambient) : air_.ambient;
    glUniform3f(program.Uniform("uSunColor"), sun.r, sun.g, sun.b);
    glUniform3f(program.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
    glUniform3f(program.Uniform("uCameraPosition"), camera.position.x, camera.position.y, camera.position.z);
    glUniform3f(program.Uniform("uFogColor"), air_.sky.r, air_.sky.g, air_.sky.b);
    // A top-down map sees everything from far above; fog there would only grey it out.
    if (map)
        glUniform2f(program.Uniform("uFogRange"), kFarPlane * 2, kFarPlane * 3);
    else
        glUniform2f(program.Uniform("uFogRange"), FogStart(camera), FogEnd(camera));
    glUniform1f(program.Uniform("uGroundY"), 0);
    glUniform1f(program.Uniform("uLitWindows"), air_.litWindows);
    glUniform1f(program.Uniform("uRain"), air_.rain);
    constexpr float kHeadlightReach = 45;
    const bool lit = air_.headlights && headlight_;
    const Headlight beam = lit ? *headlight_ : Headlight{};
    glUniform3f(program.Uniform("uHeadlightPosition"), beam.position.x, beam.position.y, beam.position.z);
    glUniform3f(program.Uniform("uHeadlightDirection"), beam.direction.x, beam.direction.y, beam.direction.z);
    glUniform1f(program.Uniform("uHeadlightReach"), lit ? kHeadlightReach : 0);
    // On the map the pools would read as marks on the streets.
    static constexpr std::array<float, 4 * kPooledLamps> kNoPools{};
    glUniform4fv(program.Uniform("uLampPools"), kPooledLamps, map ? kNoPools.data() : lampPools_.data());
}

void SceneRenderer::Blend(bool on) const {
    if (overdraw_) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        return;
    }
    if (!on) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

int SceneRenderer::DrawAll(List list, ScenePass pass, const Matrix4& viewProjection, const CameraView& camera,
                           DebugLog& log, int band) {
    if (overdraw_) pass = ScenePass::Overdraw;
    int calls = 0;
    for (int surface = 0; surface < kSurfaceKinds; ++surface)
        calls +=
            DrawSurface(static_cast<SurfaceKind>(surface), list, pass, viewProjection, camera, log, band);
    return calls;
}

int SceneRenderer::DrawSurface(SurfaceKind surface, List list, ScenePass pass, const Matrix4& viewProjection,
                               const CameraView& camera, DebugLog& log, int band) {
    const ShaderProgram* program = nullptr;
    bool atlas = false;
    int calls = 0;
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
        const Batch& batch = batches_[i];
        const std::vector<SceneInstance>& instances = batch.lists[list];
        const std::size_t first = band == kAllBands ? 0 : batch.opaqueBands[static_cast<std::size_t>(band)];
        const std::size_t end =
            band == kAllBands ? instances.size() : batch.opaqueBands[static_cast<std::size_t>(band) + 1];
        if (first == end || meshes_[i].surface != surface) continue;
        if (!program) {
            // Every surface is drawn undecorated when the detail is low (a contact shadow is no
            // decoration: only its own program knows where its edges lie).
            const bool undecorated = !detail_.decoratedSurfaces && surface != SurfaceKind::ContactShadow;
            const SurfaceKind kind = undecorated ? SurfaceKind::Plain : surface;
            const SceneLights lights{air_.headlights && headlight_.has_value(), air_.litWindows > 0};
            const SceneProgramKey key = SceneProgramKey::For(kind, lights, pass);
            program = programs_->Get(key, log);
            // A variant that does not build leaves its surface undrawn, not the others.
            if (!program) return 0;
            SetFrameUniforms(*program, viewProjection, camera);
            atlas = kind == SurfaceKind::Atlas;
            if (atlas) atlas_.Bind(*program);
            if (key.lights.sunShadow) shadowMap_.Bind(*program);
        }
        if (atlas) BusAtlasTexture::SetFaces(*program, meshes_[i].atlas);
        DrawInstances(meshes_[i], batch.uploadedAt[list] + first, end - first);
        ++calls;
    }
    return calls;
}

// The depth of the faces turned away from the sun (the light's view winds the other way from the
// camera's), so that a face in the sun never shadows itself; a face turned away is in its own shade
// already.
bool SceneRenderer::DrawSunShadow(const CameraView& camera, DebugLog& log, SceneDrawStats& stats) {
    bool casters = false;
    for (const Batch& batch : batches_) casters = casters || !batch.lists[kNearCasters].empty();
    if (!casters) return false;
    shadowMap_.Begin(*busPosition_, air_.towardSun);
    glCullFace(GL_BACK);
    stats.drawCalls += DrawAll(kNearCasters, ScenePass::Depth, shadowMap_.LightViewProjection(), camera, log);
    glCullFace(GL_FRONT);
    shadowMap_.End();
    return true;
}

// Casters standing a metre inside the ground the bus's shadow is laid on, so that theirs falls on it.
bool SceneRenderer::NearBus(Vector3 point) const {
    constexpr float kInside = 1;
    const Vector3 offset = point - *busPosition_;
    const Vector3 side = Vector3::Cross(Vector3::Up(), busForward_);
    return std::abs(Vector3::Dot(offset, busForward_)) < kBusLength / 2 + kGroundShadowMargin - kInside &&
           std::abs(Vector3::Dot(offset, side)) < kBusWidth / 2 + kGroundShadowMargin - kInside;
}

void SceneRenderer::AddGroundShadow(DebugLog& log) {
    const Vector3 at{busPosition_->x, kGroundShadowHeight, busPosition_->z};
    constexpr float kDegrees = 180 / 3.14159265f;
    const Quaternion heading = Quaternion::Euler({0, std::atan2(busForward_.x, busForward_.z) * kDegrees, 0});
    const Matrix4 square = Matrix4::Compose(
        at, heading, {kBusWidth + 2 * kGroundShadowMargin, 1, kBusLength + 2 * kGroundShadowMargin});
    SceneInstance instance{};
    std::copy(square.m.begin(), square.m.end(), instance.model);
    batches_[static_cast<std::size_t>(MeshIndex("plane", log))].lists[kGroundShadow].push_back(instance);
}

SceneDrawStats SceneRenderer::Draw(const SceneGraph& graph, const CameraView& camera, WindowSize viewport,
                                   DebugLog& log) {
    const float aspect =
        static_cast<float>(viewport.width) / static_cast<float>(std::max(viewport.height, 1));
    const float ortho = camera.orthographicHalfHeight;
    const Matrix4 projection =
        ortho > 0 ? Matrix4::Orthographic(-ortho * aspect, ortho * aspect, -ortho, ortho, 1, kFarPlane)
                  : Matrix4::Perspective(VerticalFov(camera, aspect), aspect, 0.3f, kFarPlane);
    const Matrix4 viewProjection = projection * Matrix4::View(camera.position, camera.rotation);
    // A top-down map sees everything below it; a perspective view nothing past the fog's end,
    // where all is the colour of the sky the frame is cleared to.
    const ViewVolume view(viewProjection, camera.position, viewport.height,
                          ortho > 0 ? ViewVolume::kNoFarthest : FogEnd(camera), ortho > 0);

    // Emptied, not freed: the lists keep their room from frame to frame.
    for (Batch& batch : batches_)
        for (auto& list : batch.lists) list.clear();
    cab_ = camera.cab;
    // Mirrors and the map keep the flat shadows: a second depth picture a frame would cost more
    // than their few pixels show.
    sunShadow_ = SunShadowWanted() && busPosition_ && ortho <= 0 && camera.farthest <= 0 && !overdraw_;
    lampHeads_.clear();
    eye_ = camera.position;
    for (GameObject* root : graph.Roots())
        if (!root->GetComponent<UIRect>()) Collect(*root, Matrix4{}, view, log);
    ChooseLampPools();
    if (sunShadow_) AddGroundShadow(log);
    SceneDrawStats stats;
    for (const Batch& batch : batches_)
        stats.instances += static_cast<int>(batch.lists[kOpaque].size() + batch.lists[kGround].size() +
                                            batch.lists[kTransparent].size() + batch.lists[kGlowing].size());
    lastInstances_ = stats.instances;
    if (stats.instances == 0) return stats;

    glBindVertexArray(vertexArray_);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    Blend(false);
    glEnable(GL_CULL_FACE);
    // The scene is left-handed and the view flips it into OpenGL's right-handed space, so the
    // faces that look at the camera wind clockwise on screen.
    glCullFace(GL_FRONT);
    // Nearest first, so the depth test turns away hidden fragments before they are shaded; the
    // ground slabs after everything that stands on them, the highest first.
    const Vector3 eye = camera.position;
    const auto distance = [&](const float* m) { return (Vector3{m[12], m[13], m[14]} - eye).Length(); };
    for (Batch& batch : batches_) {
        std::vector<SceneInstance>& opaque = batch.lists[kOpaque];
        SortBy(opaque, distance);
        batch.opaqueBands =
            DepthBandStarts(opaque.size(), [&](std::size_t i) { return distance(opaque[i].model); });
        SortBy(batch.lists[kGround], [](const float* m) { return -(m[13] + AxisLength(m, 1) / 2); });
    }
    Upload();
    sunShadow_ = sunShadow_ && DrawSunShadow(camera, log, stats);
    for (int band = 0; band < kDepthBands; ++band)
        stats.drawCalls += DrawAll(kOpaque, ScenePass::Lit, viewProjection, camera, log, band);
    stats.drawCalls += DrawAll(kGround, ScenePass::Lit, viewProjection, camera, log);
    // The sky last of the opaque passes, where nothing covered it; before what is seen through,
    // which writes no depth and is blended over whatever lies behind it, the sky included.
    if (ortho <= 0 && !overdraw_) {
        sky_.Draw(projection, camera, {air_.sky, air_.sunLight, air_.ambient, air_.towardSun, air_.clouds});
        glBindVertexArray(vertexArray_);
        ++stats.drawCalls;
    }

    // The top-down map has no use for shadows. Elsewhere they are blended once per pixel (the
    // stencil marks shadowed pixels), never written to depth.
    glDisable(GL_CULL_FACE);
    Blend(true);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
    if (ortho <= 0 && detail_.shadows)
        stats.drawCalls += DrawAll(kShadowCasters, ScenePass::Shadow, viewProjection, camera, log);
    // After the flat shadows, so that the stencil keeps any of them it overlaps from darkening twice.
    if (sunShadow_)
        stats.drawCalls += DrawAll(kGroundShadow, ScenePass::GroundShadow, viewProjection, camera, log);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_STENCIL_TEST);

    stats.drawCalls += DrawAll(kTransparent, ScenePass::Lit, viewProjection, camera, log);
    stats.drawCalls += DrawAll(kGlowing, ScenePass::Glow, viewProjection, camera, log);
    // Only where something nearer was drawn: the part of a marker that a building hides.
    if (ortho <= 0) {
        glDepthFunc(GL_GREATER);
        stats.drawCalls += DrawAll(kSeenThrough, ScenePass::Lit, viewProjection, camera, log);
        stats.drawCalls += DrawAll(kGlowingSeenThrough, ScenePass::Glow, viewProjection, camera, log);
        glDepthFunc(GL_LESS);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    return stats;
}

void SceneRenderer::DrawCleared(const SceneGraph& graph, const CameraView& camera, WindowSize world,
                                DebugLog& log) {
    if (Overdraw())
        glClearColor(0, 0, 0, 1);
    else
        glClearColor(Sky().r, Sky().g, Sky().b, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    Draw(graph, camera, world, log);
}

}  // namespace kerbside
