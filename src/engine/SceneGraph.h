// The objects alive in the game: the running scene's roots, then the roots kept across scenes,
// in that order ("scene order"). Owns them.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

namespace kerbside {

class SceneGraph {
  public:
    void AddSceneRoot(std::unique_ptr<GameObject> root);
    // Moves the object's root from the scene's roots to the kept roots.
    void Keep(GameObject& object);
    // The scene's roots, leaving the kept ones.
    std::vector<std::unique_ptr<GameObject>> TakeSceneRoots();
    // Takes the object out of the tree (its parent's children or the roots).
    std::unique_ptr<GameObject> Remove(GameObject& object);

    bool Contains(const GameObject& object) const;
    // The first object active in the hierarchy with that name.
    GameObject* Find(std::string_view name) const;
    // Every object, depth first, in scene order. The callback must not add or remove objects.
    void ForEach(const std::function<void(GameObject&)>& visit) const;
    std::vector<GameObject*> Roots() const;
    static void MarkPendingDestroy(GameObject& object) { object.pendingDestroy_ = true; }

  private:
    std::vector<std::unique_ptr<GameObject>> sceneRoots_;
    std::vector<std::unique_ptr<GameObject>> keptRoots_;
};

}  // namespace kerbside
