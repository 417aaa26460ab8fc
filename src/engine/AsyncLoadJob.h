// One asynchronous scene load: a worker thread reads and checks the scene file while the game
// goes on; the main thread activates the result once activation is allowed.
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
    AsyncLoadJob(const ClassRegistry& classes, std::string file, std::string prefabFolder, std::string sceneName);
    ~AsyncLoadJob() override;

    float Progress() const override { return progress_.load(); }
    bool IsDone() const override { return done_.load(); }
    void SetAllowActivation(bool allow) override { allowActivation_.store(allow); }

    const std::string& SceneName() const { return sceneName_; }
    void WaitForWorker();
    bool WorkerFinished() const { return workerFinished_.load(); }
    bool ActivationAllowed() const { return allowActivation_.load(); }
    // The checked scene, or null with the error, once the worker has finished.
    std::unique_ptr<SceneData> TakeScene(std::string& error);
    void MarkDone();

private:
    void Run(const ClassRegistry& classes, const std::string& file, const std::string& prefabFolder);

    std::string sceneName_;
    std::atomic<float> progress_{0};
    std::atomic<bool> done_{false};
    std::atomic<bool> allowActivation_{true};
    std::atomic<bool> workerFinished_{false};
    std::mutex resultMutex_;
    std::unique_ptr<SceneData> scene_;
    std::string error_;
    std::thread worker_;
};

}  // namespace kerbside
