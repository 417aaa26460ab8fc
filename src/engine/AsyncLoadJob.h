// One asynchronous scene load: a worker thread reads and checks the scene file while the game
// goes on (where there are no threads, the file is read at once); the main thread activates the
// result once activation is allowed.
// What game code sees (progress, the allowed flag) changes only at frame starts, when the runtime
// publishes the worker's state: within a frame every reader sees the same values, and allowing
// activation takes effect at the end of the next frame, as a phone's engine does.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "ClassRegistry.h"
#include "SceneData.h"
#include "platform/SceneLoader.h"

namespace kerbside {

class AsyncLoadJob : public AsyncSceneLoad {
  public:
    AsyncLoadJob(const ClassRegistry& classes, std::string file, std::string prefabFolder,
                 std::string sceneName);
    ~AsyncLoadJob() override;

    float Progress() const override { return publishedProgress_; }
    bool IsDone() const override { return done_; }
    void SetAllowActivation(bool allow) override { allowActivation_ = allow; }

    const std::string& SceneName() const { return sceneName_; }
    void WaitForWorker();
    // Main thread, at the start of a frame.
    void Publish();
    // Ready to activate at this end of frame: read, and activation allowed since the frame began.
    bool ReadyToActivate() const { return publishedFinished_ && activationArmed_; }
    // The checked scene, or null with the error, once the worker has finished.
    std::unique_ptr<SceneData> TakeScene(std::string& error);
    void MarkDone();

  private:
    void Run(const ClassRegistry& classes, const std::string& file, const std::string& prefabFolder);

    std::string sceneName_;
    std::atomic<float> workerProgress_{0};
    std::atomic<bool> workerFinished_{false};
    float publishedProgress_ = 0;
    bool publishedFinished_ = false;
    bool allowActivation_ = true;
    bool activationArmed_ = false;
    bool done_ = false;
    std::mutex resultMutex_;
    std::unique_ptr<SceneData> scene_;
    std::string error_;
    std::thread worker_;
};

}  // namespace kerbside
