// Keeps hold of the one live component of a class that the window reads every frame (the level's
// mini-map, its manager). While there is none it searches the scene again only every half second
// or so: a search walks the whole scene, too much for every frame.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace kerbside {

class SceneGraph;

class LiveComponentWatch {
  public:
    explicit LiveComponentWatch(std::string className) : className_(std::move(className)) {}

    // The live component, or null while there is none.
    Component* Get(const SceneGraph& graph);

  private:
    static constexpr int kFramesBetweenSearches = 30;
    std::string className_;
    Ref<Component> found_;
    int cooldown_ = 0;
};

}  // namespace kerbside
