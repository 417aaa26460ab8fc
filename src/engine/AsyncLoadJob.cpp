#include "AsyncLoadJob.h"

#include <filesystem>

#include "SceneError.h"
#include "SceneFileParser.h"
#include "platform/WorkerThreads.h"

namespace kerbside {

AsyncLoadJob::AsyncLoadJob(const ClassRegistry& classes, std::string file, std::string prefabFolder,
                           std::string sceneName)
    : sceneName_(std::move(sceneName)) {
    if (!kWorkerThreads) {
        Run(classes, file, prefabFolder);
        return;
    }
    worker_ = std::thread([this, &classes, file = std::move(file), prefabFolder = std::move(prefabFolder)] {
        Run(classes, file, prefabFolder);
    });
}

AsyncLoadJob::~AsyncLoadJob() { WaitForWorker(); }

void AsyncLoadJob::WaitForWorker() {
    if (worker_.joinable()) worker_.join();
}

void AsyncLoadJob::Run(const ClassRegistry& classes, const std::string& file,
                       const std::string& prefabFolder) {
    workerProgress_.store(0.1f);
    std::unique_ptr<SceneData> scene;
    std::string error;
    try {
        if (!std::filesystem::is_regular_file(file)) throw SceneError("there is no scene file " + file);
        SceneFileParser parser(classes, prefabFolder);
        scene = parser.ParseFile(file, sceneName_);
    } catch (const std::exception& e) {
        error = e.what();
    }
    {
        std::lock_guard lock(resultMutex_);
        scene_ = std::move(scene);
        error_ = std::move(error);
    }
    // Loaded: only activation is outstanding.
    workerProgress_.store(0.9f);
    workerFinished_.store(true);
}

std::unique_ptr<SceneData> AsyncLoadJob::TakeScene(std::string& error) {
    std::lock_guard lock(resultMutex_);
    error = error_;
    return std::move(scene_);
}

void AsyncLoadJob::Publish() {
    publishedFinished_ = workerFinished_.load();
    publishedProgress_ = workerProgress_.load();
    activationArmed_ = allowActivation_;
}

void AsyncLoadJob::MarkDone() {
    publishedProgress_ = 1.0f;
    done_ = true;
}

}  // namespace kerbside
