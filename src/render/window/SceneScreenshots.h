// --screenshot-dir: each scene's first settled frame saved as SCENE.png. The latest frame of the
// running scene is kept until the settled one is saved, so a scene left early is still shot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "RenderWindow.h"

namespace kerbside {

class DebugLog;

class SceneScreenshots {
  public:
    // An empty folder takes no screenshots.
    SceneScreenshots(std::string folder, DebugLog& log) : folder_(std::move(folder)), log_(log) {}

    bool Enabled() const { return !folder_.empty(); }
    // The running scene's picture is still to be saved: every frame must be drawn.
    bool Pending() const { return !saved_; }
    // Saves what the last scene got to, then waits for the new one to settle.
    void SceneChanged(const std::string& scene);
    // A frame of the scene was drawn into the back buffer; true when it was the settled one, saved.
    bool FrameDrawn(WindowSize size);
    const std::string& Scene() const { return scene_; }

  private:
    void Save();

    std::string folder_;
    DebugLog& log_;
    std::string scene_;
    int frames_ = 0;
    bool saved_ = true;
    std::vector<std::uint8_t> pixels_;
    WindowSize size_;
};

}  // namespace kerbside
