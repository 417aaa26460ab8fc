// Keeps hold of the one live component of a kind that the window reads every frame (the level's
// mini-map, its manager), found by the platform interface it implements, so the window knows no
// game class and no name. While there is none it searches the scene again only every half second
// or so: a search walks the whole scene, too much for every frame.
#pragma once

#include "engine/SceneGraph.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace kerbside {

template <class T>
class LiveComponentWatch {
  public:
    // The first live (active in the hierarchy and enabled) component that is a T, in scene order;
    // null while there is none.
    T* Get(const SceneGraph& graph) {
        if (Component* component = found_.Get(); component && component->IsLive()) return typed_;
        if (--cooldown_ > 0) return nullptr;
        cooldown_ = kFramesBetweenSearches;
        Search(graph);
        return typed_;
    }
    // What the last Get returned, if it is still live, without searching.
    T* Peek() const {
        Component* component = found_.Get();
        return component && component->IsLive() ? typed_ : nullptr;
    }
    // The next Get searches at once (a new scene: its component should not wait for the next search).
    void SearchSoon() { cooldown_ = 0; }
    // The object carrying what the last Get returned.
    GameObject* Owner() const {
        Component* component = found_.Get();
        return component ? &component->Owner() : nullptr;
    }

  private:
    static constexpr int kFramesBetweenSearches = 30;

    void Search(const SceneGraph& graph) {
        found_ = nullptr;
        typed_ = nullptr;
        graph.ForEach([&](GameObject& object) {
            if (typed_ || !object.ActiveInHierarchy()) return;
            for (const auto& component : object.Components()) {
                auto* typed = dynamic_cast<T*>(component.get());
                if (!typed || !component->Enabled()) continue;
                found_ = component.get();
                typed_ = typed;
                return;
            }
        });
    }

    Ref<Component> found_;
    T* typed_ = nullptr;  // the same component as found_, valid while found_ resolves
    int cooldown_ = 0;
};

}  // namespace kerbside
