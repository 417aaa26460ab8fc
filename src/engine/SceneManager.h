// Scene loading by name from the assets folder. Direct loads are read at the call and take
// effect at the end of the frame; asynchronous loads are read on a worker. The Runtime asks for
// the scene to activate at the end of each frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AsyncLoadJob.h"
#include "ClassRegistry.h"
#include "SceneData.h"
#include "platform/DebugLog.h"
#include "platform/SceneLoader.h"

namespace kerbside {

class SceneManager : public SceneLoader {
  public:
    SceneManager(const ClassRegistry& classes, std::string assetsFolder, DebugLog& log);

    void Load(const std::string& sceneName) override;
    // Load, for a caller that stops on a refused scene: why the scene cannot be loaded, or empty.
    std::string LoadOrRefuse(const std::string& sceneName);
    std::shared_ptr<AsyncSceneLoad> LoadAsync(const std::string& sceneName) override;
    const std::string& ActiveSceneName() const override { return activeScene_; }

    // Reads a scene now; null (with an error line) when it has no file or the file is faulty.
    std::unique_ptr<SceneData> ReadScene(const std::string& sceneName);
    std::unique_ptr<SceneData> ReadScene(const std::string& sceneName, std::string& why);
    bool SceneExists(const std::string& sceneName) const;
    // The scene to activate at this end of frame, if any; `job` is set when it came from an async load.
    std::unique_ptr<SceneData> TakeSceneToActivate(std::shared_ptr<AsyncLoadJob>& job);
    void SetActiveSceneName(std::string name) { activeScene_ = std::move(name); }
    void WaitForWorkers();
    // A scene is being read on a worker, to be shown once it is ready.
    bool Loading() const { return !jobs_.empty(); }
    // At the start of a frame: makes the loads' worker state visible to game code.
    void PublishLoads();

  private:
    std::string SceneFile(const std::string& sceneName) const;

    const ClassRegistry& classes_;
    std::string assetsFolder_;
    DebugLog& log_;
    std::string activeScene_;
    std::unique_ptr<SceneData> pendingDirect_;
    std::vector<std::shared_ptr<AsyncLoadJob>> jobs_;
};

}  // namespace kerbside
