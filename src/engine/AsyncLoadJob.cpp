#include "AsyncLoadJob.h"

#include <filesystem>

#include "DetachedThread.h"
#include "SceneError.h"
#include "SceneFileParser.h"
#include "platform/WorkerThreads.h"

namespace kerbside {

AsyncLoadJob::AsyncLoadJob(const ClassRegistry& classes, const std::string& file,
                           const std::string& prefabFolder, std::string sceneName)
    : sceneName_(std::move(sceneName)) {
    // Where no thread can be had (none at all, or the process at its limit), the scene is read now;
    // so too where the thread would start late (a browser's worker still loading the game): the
    // start-up loader's bar cannot pass the load's progress, and reading the main menu's scene
    // takes the page's thread a few milliseconds against the 0.1-0.3 s a loading worker would add.
    if (kWorkerThreads && ThreadStartsAtOnce() &&
        StartDetachedThread([state = state_, &classes, file, prefabFolder, name = sceneName_] {
            Read(*state, classes, file, prefabFolder, name);
        }))
        return;
    Read(*state_, classes, file, prefabFolder, sceneName_);
}

// The worker reads the class registry, which the runtime's owner keeps only as long as the runtime:
// a worker still reading when the job goes (at shutdown) must end first.
AsyncLoadJob::~AsyncLoadJob() { WaitForWorker(); }

void AsyncLoadJob::WaitForWorker() {
    if (state_->finished.load()) return;  // the usual case, without even the lock
    std::unique_lock lock(state_->resultMutex);
    state_->finishedChanged.wait(lock, [&] { return state_->finished.load(); });
}

void AsyncLoadJob::Read(WorkerState& state, const ClassRegistry& classes, const std::string& file,
                        const std::string& prefabFolder, const std::string& sceneName) {
    state.progress.store(0.1f);
    std::unique_ptr<SceneData> scene;
    std::string error;
    try {
        if (!std::filesystem::is_regular_file(file)) throw SceneError("there is no scene file " + file);
        SceneFileParser parser(classes, prefabFolder);
        scene = parser.ParseFile(file, sceneName);
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Loaded: only activation is outstanding.
    std::lock_guard lock(state.resultMutex);
    state.scene = std::move(scene);
    state.error = std::move(error);
    state.progress.store(0.9f);
    state.finished.store(true);
    state.finishedChanged.notify_all();
}

std::unique_ptr<SceneData> AsyncLoadJob::TakeScene(std::string& error) {
    std::lock_guard lock(state_->resultMutex);
    error = state_->error;
    return std::move(state_->scene);
}

void AsyncLoadJob::Publish() {
    publishedFinished_ = state_->finished.load();
    publishedProgress_ = state_->progress.load();
    activationArmed_ = allowActivation_;
}

void AsyncLoadJob::MarkDone() {
    publishedProgress_ = 1.0f;
    done_ = true;
}

}  // namespace kerbside
