/*
 * Keeps the live objects as trees hanging from two lists of roots, and finds a nested object's
 * list by climbing its parent links to the root and comparing addresses. Searches and walks take
 * the scene's roots before the kept ones, and a parent before its children. Ownership travels by
 * unique_ptr, so a tree taken out belongs to the caller and dies if the result is dropped.
 */
#include "SceneGraph.h"

#include <algorithm>

namespace kerbside {

namespace {

GameObject& RootOf(GameObject& object) {
    GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    return *root;
}

bool Holds(const std::vector<std::unique_ptr<GameObject>>& roots, const GameObject* root) {
    return std::any_of(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == root; });
}

// Returns null when the list does not hold this root, so a caller can go on to try the other list.
std::unique_ptr<GameObject> TakeFrom(std::vector<std::unique_ptr<GameObject>>& roots, GameObject& root) {
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &root; });
    if (it == roots.end()) return nullptr;
    std::unique_ptr<GameObject> taken = std::move(*it);
    // The slot is already empty here; erasing it with the tree still inside would destroy the
    // tree.
    roots.erase(it);
    return taken;
}

void Visit(GameObject& object, const std::function<void(GameObject&)>& visit) {
    visit(object);
    for (const auto& child : object.Children()) Visit(*child, visit);
}

GameObject* FindActive(GameObject& object, std::string_view name) {
    // An inactive object hides its whole subtree. Testing each object's own flag is enough because
    // the search starts at a root.
    if (!object.ActiveSelf()) return nullptr;
    if (object.Name() == name) return &object;
    for (const auto& child : object.Children())
        if (GameObject* found = FindActive(*child, name)) return found;
    return nullptr;
}

}  // namespace

void SceneGraph::AddSceneRoot(std::unique_ptr<GameObject> root) { sceneRoots_.push_back(std::move(root)); }

void SceneGraph::Keep(GameObject& object) {
    GameObject& root = RootOf(object);
    // An object already kept is not among the scene's roots, so keeping it twice changes nothing.
    if (auto taken = TakeFrom(sceneRoots_, root)) keptRoots_.push_back(std::move(taken));
}

std::vector<std::unique_ptr<GameObject>> SceneGraph::TakeSceneRoots() { return std::move(sceneRoots_); }

std::unique_ptr<GameObject> SceneGraph::Remove(GameObject& object) {
    // Only an object without a parent can be in the root lists; a child is owned by its parent.
    if (GameObject* parent = object.Parent()) return parent->DetachChild(object);
    if (auto taken = TakeFrom(sceneRoots_, object)) return taken;
    return TakeFrom(keptRoots_, object);
}

bool SceneGraph::Contains(const GameObject& object) const {
    const GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    return Holds(sceneRoots_, root) || Holds(keptRoots_, root);
}

GameObject* SceneGraph::Find(std::string_view name) const {
    for (const auto* roots : {&sceneRoots_, &keptRoots_})
        for (const auto& root : *roots)
            if (GameObject* found = FindActive(*root, name)) return found;
    return nullptr;
}

void SceneGraph::ForEach(const std::function<void(GameObject&)>& visit) const {
    for (const auto* roots : {&sceneRoots_, &keptRoots_})
        for (const auto& root : *roots) Visit(*root, visit);
}

std::vector<GameObject*> SceneGraph::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto* list : {&sceneRoots_, &keptRoots_})
        for (const auto& root : *list) roots.push_back(root.get());
    return roots;
}

}  // namespace kerbside
