// A subsystem the Runtime drives each frame: physics steps, drawing, the ads SDK's frame work.
// Systems find the components they serve by walking the scene graph; they hold only handles.
#pragma once

namespace kerbside {

class Runtime;

class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // One physics step of `seconds` of scaled time.
    virtual void FixedStep(Runtime&, float /*seconds*/) {}
    // After the end of the frame (destroys and scene loads done): drawing, syncing.
    virtual void EndFrame(Runtime&) {}
    // A new scene has replaced the old one.
    virtual void SceneChanged(Runtime&) {}
};

}  // namespace kerbside
