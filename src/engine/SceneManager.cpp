/*
 * Turns scene names into parsed scene data and hands it over one scene at a time. A direct load
 * parses on the spot and parks its result in pendingDirect_; an asynchronous one becomes a job in
 * jobs_, which stays there until it is ready. TakeSceneToActivate draws on both, ready jobs first.
 */
#include "SceneManager.h"

#include <algorithm>
#include <filesystem>

#include "SceneFileParser.h"

namespace kerbside {

namespace {
// Scene names are plain names: anything that could walk out of the scenes folder is refused.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}
}  // namespace

SceneManager::SceneManager(const ClassRegistry& classes, std::string assetsFolder, DebugLog& log)
    : classes_(classes), assetsFolder_(std::move(assetsFolder)), log_(log) {}

std::string SceneManager::SceneFile(const std::string& sceneName) const {
    return assetsFolder_ + "/scenes/" + sceneName + ".json";
}

bool SceneManager::SceneExists(const std::string& sceneName) const {
    // The name is tested first, so for "../x" the file system is not even asked.
    return IsPlainName(sceneName) && std::filesystem::is_regular_file(SceneFile(sceneName));
}

std::unique_ptr<SceneData> SceneManager::ReadScene(const std::string& sceneName) {
    std::string why;
    return ReadScene(sceneName, why);
}

std::unique_ptr<SceneData> SceneManager::ReadScene(const std::string& sceneName, std::string& why) {
    std::unique_ptr<SceneData> scene;
    if (!SceneExists(sceneName)) {
        why = "there is no scene file " + SceneFile(sceneName);
    } else {
        try {
            SceneFileParser parser(classes_, assetsFolder_ + "/prefabs");
            scene = parser.ParseFile(SceneFile(sceneName), sceneName);
        } catch (const std::exception& e) {
            why = e.what();
        }
    }
    // LoadOrRefuse reports success as an empty reason, so a null scene must carry one even when
    // nothing was thrown.
    if (!scene && why.empty()) why = "its file holds no scene";
    if (!scene) log_.Error("Scene \"" + sceneName + "\" cannot be loaded: " + why);
    return scene;
}

void SceneManager::Load(const std::string& sceneName) { LoadOrRefuse(sceneName); }

std::string SceneManager::LoadOrRefuse(const std::string& sceneName) {
    std::string why;
    // Of two good loads before a scene is taken, the later wins; a refused one leaves the earlier
    // pending.
    if (auto scene = ReadScene(sceneName, why)) pendingDirect_ = std::move(scene);
    return why;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadAsync(const std::string& sceneName) {
    std::string file = IsPlainName(sceneName) ? SceneFile(sceneName) : std::string();
    auto job = std::make_shared<AsyncLoadJob>(classes_, file, assetsFolder_ + "/prefabs", sceneName);
    jobs_.push_back(job);
    return job;
}

void SceneManager::WaitForWorkers() {
    for (auto& job : jobs_) job->WaitForWorker();
}

void SceneManager::PublishLoads() {
    for (auto& job : jobs_) job->Publish();
}

std::unique_ptr<SceneData> SceneManager::TakeSceneToActivate(std::shared_ptr<AsyncLoadJob>& job) {
    // Cleared first, so that a direct scene is not credited to a job the caller still held.
    job.reset();
    for (auto it = jobs_.begin(); it != jobs_.end(); ++it) {
        // Jobs still loading are passed over, so a later job can activate before an earlier one.
        if (!(*it)->ReadyToActivate()) continue;
        // This copy keeps the job alive once erase drops the list's reference.
        std::shared_ptr<AsyncLoadJob> finished = *it;
        jobs_.erase(it);
        std::string error;
        auto scene = finished->TakeScene(error);
        if (!scene) {
            // The load stays unfinished, as a failed load never completes; the error says why.
            log_.Error("Scene \"" + finished->SceneName() + "\" cannot be loaded: " + error);
            break;
        }
        job = finished;
        // A direct load still pending is dropped in favour of the asynchronous scene.
        pendingDirect_.reset();
        return scene;
    }
    return std::move(pendingDirect_);
}

}  // namespace kerbside
