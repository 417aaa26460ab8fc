// The 3D pass's shader programs, one per variant: the surface's decoration, whether the bus's
// headlights and the lit windows of the night are worked out, the flat shadow pass, the sun's
// depth picture of the bus and its shadow laid on the ground, and the overdraw view. A software renderer runs
// every branch of a shader for every pixel, so a variant leaves out what it does not draw rather
// than skipping it at run time; and each is compiled the first time it is asked for, since every
// compiled program costs the driver memory and start-up time.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "SurfaceKind.h"
#include "render/window/GlPath.h"
#include "render/window/ShaderProgram.h"

namespace kerbside {

class DebugLog;

// Depth: the sun's depth picture (ShadowMap); GroundShadow: the bus's shadow from it laid over the
// street and the kerbs round the bus, blended as the flat shadows are.
enum class ScenePass { Lit, Shadow, Overdraw, Glow, Depth, GroundShadow };

// The street lights nearest the camera whose light pools on the ground after dark.
inline constexpr int kPooledLamps = 8;

// What the night adds to the light.
struct SceneLights {
    bool headlights = false;
    bool litWindows = false;  // and, on the ground, the street lights' pools
    bool sunShadow = false;   // the sun's depth picture of the bus (ShadowMap) and its ground pass
    auto operator<=>(const SceneLights&) const = default;
};

struct SceneProgramKey {
    SurfaceKind surface = SurfaceKind::Plain;
    SceneLights lights;
    ScenePass pass = ScenePass::Lit;

    // Shadows draw every surface alike, with no light: one variant; the overdraw view one per
    // surface, with no light; only window rows have windows to light.
    static SceneProgramKey For(SurfaceKind surface, SceneLights lights, ScenePass pass);
    auto operator<=>(const SceneProgramKey&) const = default;
};

class ScenePrograms {
  public:
    explicit ScenePrograms(GlPath path) : path_(path) {}
    // Builds the variants every scene needs, so that a broken shader fails at start, not mid-level.
    bool Prepare(std::string& error);
    // Builds one more of the daylight variants a first 3D scene asks for (every surface lit, the
    // shadow pass), with or without the bus's soft shadow as `lights` says; false once they are
    // all there. Called while nothing 3D is drawn (the start-up
    // loader's frames), it keeps the driver's compiles out of the first 3D frame.
    bool BuildAhead(SceneLights lights, DebugLog& log);
    // The variant, built now if it is new; null (with the error logged once) if it does not build.
    const ShaderProgram* Get(SceneProgramKey key, DebugLog& log);
    int Built() const { return static_cast<int>(programs_.size()); }

  private:
    const ShaderProgram* Build(SceneProgramKey key, std::string& error);

    GlPath path_;
    std::map<SceneProgramKey, std::unique_ptr<ShaderProgram>> programs_;
};

}  // namespace kerbside
