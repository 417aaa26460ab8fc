// Scene changes by name. A direct load takes effect at the end of the frame; an asynchronous one
// prepares the scene in the background and replaces the current one once activation is allowed.
#pragma once

#include <memory>
#include <string>

namespace kerbside {

class AsyncSceneLoad {
  public:
    virtual ~AsyncSceneLoad() = default;
    // 0 to 0.9 while preparing; holds at 0.9 while activation is held back; 1 when done.
    virtual float Progress() const = 0;
    virtual bool IsDone() const = 0;
    virtual void SetAllowActivation(bool allow) = 0;
};

class SceneLoader {
  public:
    virtual ~SceneLoader() = default;
    virtual void Load(const std::string& sceneName) = 0;
    virtual std::shared_ptr<AsyncSceneLoad> LoadAsync(const std::string& sceneName) = 0;
    virtual const std::string& ActiveSceneName() const = 0;
};

}  // namespace kerbside
