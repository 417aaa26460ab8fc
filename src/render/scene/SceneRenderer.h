// Draws the scene's MeshRenderers: one instanced call per built-in mesh (and one more per mesh
// for its planar shadows), so a whole city costs a few dozen calls however many objects it has.
// At high detail the player's bus and what stands near it cast from the sun's depth picture
// instead (ShadowMap): softly, onto the street and the kerbs round the bus, in one blended pass
// over the bus's footprint and a margin round it.
// Objects under a UI canvas are left to the UI. A vehicle's "Cockpit" child (its interior) is drawn
// only in a view from that vehicle's cab (CameraView::cab), which draws nothing else of it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BuiltInMeshes.h"
#include "BusAtlasTexture.h"
#include "CameraView.h"
#include "DepthBands.h"
#include "Matrix4.h"
#include "SceneDetail.h"
#include "ScenePrograms.h"
#include "ShadowMap.h"
#include "SkyRenderer.h"
#include "SurfaceKind.h"
#include "ViewVolume.h"
#include "platform/Atmosphere.h"
#include "render/window/GlPath.h"
#include "render/window/RenderWindow.h"

namespace kerbside {

class DebugLog;
class GameObject;
class SceneGraph;

// One object to draw: its world matrix (column-major) and colour.
struct SceneInstance {
    float model[16];
    float color[4];
};

struct SceneDrawStats {
    int drawCalls = 0;
    int instances = 0;
};

class SceneRenderer {
  public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool Init(GlPath path, std::string& error);
    // Draws into the bound framebuffer, its viewport already set to `viewport`; the caller has
    // cleared it.
    SceneDrawStats Draw(const SceneGraph& graph, const CameraView& camera, WindowSize viewport,
                        DebugLog& log);
    // Clears the bound target (to the sky, or to black in the overdraw view) and draws the 3D view into
    // it, whose viewport is `world`.
    void DrawCleared(const SceneGraph& graph, const CameraView& camera, WindowSize world, DebugLog& log);
    void SetDetail(SceneDetail detail) { detail_ = detail; }
    // The overdraw view: every fragment drawn adds a constant (see SceneShaders), so the picture
    // shows how many times each pixel was filled; the frame should be cleared to black.
    void SetOverdraw(bool shown) { overdraw_ = shown; }
    bool Overdraw() const { return overdraw_; }
    // The light and air to draw with from now on; null for the renderer's own daylight.
    void SetAtmosphere(const Atmosphere* atmosphere);
    // Where the player's bus stands, for its headlights when the atmosphere has them on; null
    // for no bus.
    void SetPlayerBus(const GameObject* bus);
    float Rain() const { return air_.rain; }
    const Color& Sky() const { return air_.sky; }
    // True when the last Draw found anything to draw.
    bool HadContent() const { return lastInstances_ > 0; }
    // See ScenePrograms::BuildAhead.
    bool BuildAhead(DebugLog& log) { return programs_->BuildAhead({.sunShadow = SunShadowWanted()}, log); }

  private:
    // An Atmosphere's values (a component is not copied), the renderer's daylight by default.
    struct Air {
        Color sky = {0.62f, 0.76f, 0.9f, 1};
        Color sunLight = {0.7f, 0.66f, 0.58f, 1};
        Color ambient = {0.62f, 0.66f, 0.74f, 1};
        Vector3 towardSun = Vector3{-0.45f, 0.8f, -0.4f}.Normalized();
        float fogStart = 120;
        float fogEnd = 520;
        float litWindows = 0;
        bool headlights = false;
        float rain = 0;
        float clouds = 0.3f;
    };
    struct Headlight {
        Vector3 position, direction;
    };
    std::optional<Headlight> headlight_;
    std::optional<Vector3> busPosition_;
    Vector3 busForward_;
    // The heads of the street lights whose pools this frame's view sees, with their distances from
    // the eye, and of them the nearest kPooledLamps' (w 1) for the shaders.
    std::vector<std::pair<float, Vector3>> lampHeads_;
    Vector3 eye_;
    std::array<float, 4 * kPooledLamps> lampPools_{};
    Air air_;

    struct MeshRange {
        std::string name;
        SurfaceKind surface;
        int first = 0;  // in the index buffer
        int count = 0;
        float boundingRadius = 0;  // of the unit mesh, around its origin
        int coarse = -1;           // the index of its coarse form, if it has one
        bool farForm = false;      // that form only suits what is far away, whatever the detail
        AtlasFaces atlas;          // of an Atlas surface
    };
    enum List {
        kOpaque,
        kGround,  // opaque slabs at ground level, drawn after the rest
        kTransparent,
        kShadowCasters,
        kNearCasters,   // near the player's bus, drawn into the sun's depth picture instead
        kGroundShadow,  // the ground round the bus that the depth picture's shadow is laid on
        kSeenThrough,   // again, faintly, where something hides them
        kGlowing,       // lights: unlit, unfogged, blended over the rest
        kGlowingSeenThrough,
        kLists
    };
    struct Batch {
        std::array<std::vector<SceneInstance>, kLists> lists;
        std::array<std::size_t, kLists> uploadedAt{};  // where each list starts in the instance buffer
        std::array<std::size_t, kDepthBands + 1> opaqueBands{};  // DepthBandStarts of the opaque list
    };
    // Which instances of a list DrawAll draws: all, or one depth band of the opaque ones.
    static constexpr int kAllBands = -1;

    void NoteLampHead(const GameObject& lamp, const Matrix4& world, const ViewVolume& view);
    void ChooseLampPools();
    void Collect(const GameObject& object, const Matrix4& parentWorld, const ViewVolume& view, DebugLog& log);
    bool Drawn(const GameObject& parent, const GameObject& child) const;
    int MeshIndex(const std::string& name, DebugLog& log);
    int AddMesh(const std::string& name, SurfaceKind surface, const std::vector<MeshVertex>& triangles,
                std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices);
    // Draws one list of instances of every mesh; returns the draw calls made.
    // Every list of every mesh into the instance buffer, in one upload: a fresh buffer store per
    // draw call would have the driver allocate and free memory dozens of times a frame.
    void Upload();
    int DrawAll(List list, ScenePass pass, const Matrix4& viewProjection, const CameraView& camera,
                DebugLog& log, int band = kAllBands);
    // The meshes of one surface kind in `list`, through that surface's program.
    int DrawSurface(SurfaceKind surface, List list, ScenePass pass, const Matrix4& viewProjection,
                    const CameraView& camera, DebugLog& log, int band);
    // `count` instances from the `first` in the instance buffer.
    void DrawInstances(const MeshRange& mesh, std::size_t first, std::size_t count);
    bool SunShadowWanted() const { return detail_.shadows && shadowMap_.Ready(); }
    // The sun's depth picture of what stands near the bus; false when this view does without.
    bool DrawSunShadow(const CameraView& camera, DebugLog& log, SceneDrawStats& stats);
    bool NearBus(Vector3 point) const;
    void AddGroundShadow(DebugLog& log);
    float FogStart(const CameraView& camera) const;
    float FogEnd(const CameraView& camera) const;
    void SetFrameUniforms(const ShaderProgram& program, const Matrix4& viewProjection,
                          const CameraView& camera);
    // Blending for a pass; the overdraw view adds every fragment instead.
    void Blend(bool on) const;

    std::unique_ptr<ScenePrograms> programs_;
    bool overdraw_ = false;
    SkyRenderer sky_;
    BusAtlasTexture atlas_;
    ShadowMap shadowMap_;
    bool sunShadow_ = false;  // for the Draw under way
    unsigned vertexArray_ = 0;
    unsigned meshBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned instanceBuffer_ = 0;
    std::vector<SceneInstance> uploaded_;  // kept between frames, so that it seldom allocates
    std::vector<MeshRange> meshes_;
    std::map<std::string, int, std::less<>> meshByName_;
    std::set<std::string, std::less<>> reportedUnknown_;
    std::vector<Batch> batches_;
    int lastInstances_ = 0;
    const GameObject* cab_ = nullptr;  // the view's, for the Draw under way
    SceneDetail detail_;
};

}  // namespace kerbside
