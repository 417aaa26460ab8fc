#include "ScenePrograms.h"

#include <vector>

#include "SceneShaders.h"
#include "platform/DebugLog.h"

namespace kerbside {

SceneProgramKey SceneProgramKey::For(SurfaceKind surface, SceneLights lights, ScenePass pass) {
    if (pass == ScenePass::Shadow || pass == ScenePass::Depth) return {SurfaceKind::Plain, {}, pass};
    if (pass == ScenePass::GroundShadow) return {SurfaceKind::Plain, {.sunShadow = true}, pass};
    // The overdraw view keeps each surface's vertex shader, which places some (contact shadows).
    if (pass == ScenePass::Overdraw) return {surface, {}, pass};
    // A light shows its own colour: nothing lights it and no surface decorates it.
    // An atlas's lit sign shows its picture.
    if (pass == ScenePass::Glow)
        return {surface == SurfaceKind::Atlas ? surface : SurfaceKind::Plain, {}, pass};
    // The lit windows are the buildings' and the buses'; the street lights' pools fall on the
    // ground's surfaces.
    const bool ground = surface == SurfaceKind::RoadMarkings || surface == SurfaceKind::Asphalt ||
                        surface == SurfaceKind::Paving;
    const bool windows = surface == SurfaceKind::WindowRows || surface == SurfaceKind::Atlas;
    if (!windows && !ground) lights.litWindows = false;
    // The bus's shadow is laid over the ground by a pass of its own (GroundShadow): compared in every
    // lit surface's light it cost a software renderer a third of its frame.
    lights.sunShadow = false;
    return {surface, lights, pass};
}

bool ScenePrograms::Prepare(std::string& error) { return Build(SceneProgramKey{}, error) != nullptr; }

const ShaderProgram* ScenePrograms::Get(SceneProgramKey key, DebugLog& log) {
    if (auto found = programs_.find(key); found != programs_.end()) return found->second.get();
    std::string error;
    const ShaderProgram* program = Build(key, error);
    if (!program) log.Error("3D view: a shader variant does not build: " + error);
    return program;
}

bool ScenePrograms::BuildAhead(SceneLights lights, DebugLog& log) {
    std::vector<SceneProgramKey> keys{SceneProgramKey::For(SurfaceKind::Plain, {}, ScenePass::Shadow)};
    if (lights.sunShadow)
        for (ScenePass pass : {ScenePass::Depth, ScenePass::GroundShadow})
            keys.push_back(SceneProgramKey::For(SurfaceKind::Plain, {}, pass));
    for (int kind = 0; kind < kSurfaceKinds; ++kind)
        keys.push_back(SceneProgramKey::For(static_cast<SurfaceKind>(kind), lights, ScenePass::Lit));
    for (const SceneProgramKey& key : keys) {
        if (programs_.contains(key)) continue;
        Get(key, log);
        return true;
    }
    return false;
}

const ShaderProgram* ScenePrograms::Build(SceneProgramKey key, std::string& error) {
    const std::string defines =
        "#define SURFACE " + std::to_string(static_cast<int>(key.surface)) + "\n#define HEADLIGHTS " +
        (key.lights.headlights ? "1" : "0") + "\n#define LIT_WINDOWS " + (key.lights.litWindows ? "1" : "0") +
        "\n#define SHADOW_PASS " + (key.pass == ScenePass::Shadow ? "1" : "0") + "\n#define OVERDRAW " +
        (key.pass == ScenePass::Overdraw ? "1" : "0") + "\n#define GLOW " +
        (key.pass == ScenePass::Glow ? "1" : "0") + "\n#define SUN_SHADOW " +
        (key.lights.sunShadow ? "1" : "0") + "\n#define DEPTH_PASS " +
        (key.pass == ScenePass::Depth ? "1" : "0") + "\n#define GROUND_SHADOW " +
        (key.pass == ScenePass::GroundShadow ? "1" : "0") + "\n#define POOLED_LAMPS " +
        std::to_string(kPooledLamps) + "\n";
    auto program = std::make_unique<ShaderProgram>();
    const bool built = program->Build(path_, (defines + scene_shaders::kVertex).c_str(),
                                      (defines + scene_shaders::kFragment).c_str(), error);
    // A variant that failed is remembered as absent, so that it is not compiled again every frame.
    auto& slot = programs_[key];
    slot = built ? std::move(program) : nullptr;
    return slot.get();
}

}  // namespace kerbside
