// One asynchronous scene load: a worker thread reads and checks the scene file while the game
// goes on (where there are no threads, the file is read at once); the main thread activates the
// result once activation is allowed.
// What game code sees (progress, the allowed flag) changes only at frame starts, when the runtime
// publishes the worker's state: within a frame every reader sees the same values, and allowing
// activation takes effect at the end of the next frame, as a phone's engine does.
// The main thread never waits for the worker during play: each frame start checks whether it has
// finished, and the worker's thread, detached from its start, ends on its own. Only WaitForWorker
// waits, for runs that want every load finished by the next frame (headless and scenario runs) and at
// shutdown.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "ClassRegistry.h"
#include "SceneData.h"
#include "platform/SceneLoader.h"

namespace kerbside {

class AsyncLoadJob : public AsyncSceneLoad {
  public:
    AsyncLoadJob(const ClassRegistry& classes, const std::string& file, const std::string& prefabFolder,
                 std::string sceneName);
    ~AsyncLoadJob() override;

    float Progress() const override { return publishedProgress_; }
    bool IsDone() const override { return done_; }
    void SetAllowActivation(bool allow) override { allowActivation_ = allow; }

    const std::string& SceneName() const { return sceneName_; }
    // Blocks until the worker has finished.
    void WaitForWorker();
    // Main thread, at the start of a frame.
    void Publish();
    // Ready to activate at this end of frame: read, and activation allowed since the frame began.
    bool ReadyToActivate() const { return publishedFinished_ && activationArmed_; }
    // The checked scene, or null with the error, once the worker has finished.
    std::unique_ptr<SceneData> TakeScene(std::string& error);
    void MarkDone();

  private:
    // What the worker writes. The worker holds it too, so the thread may run out its last
    // instructions after the job has gone.
    struct WorkerState {
        std::atomic<float> progress{0};
        std::atomic<bool> finished{false};  // set with the mutex held, for WaitForWorker
        std::mutex resultMutex;
        std::condition_variable finishedChanged;
        std::unique_ptr<SceneData> scene;
        std::string error;
    };

    static void Read(WorkerState& state, const ClassRegistry& classes, const std::string& file,
                     const std::string& prefabFolder, const std::string& sceneName);

    std::string sceneName_;
    std::shared_ptr<WorkerState> state_ = std::make_shared<WorkerState>();
    float publishedProgress_ = 0;
    bool publishedFinished_ = false;
    bool allowActivation_ = true;
    bool activationArmed_ = false;
    bool done_ = false;
};

}  // namespace kerbside
