/*
 * Answers from the held component while it is live; otherwise it counts calls down, returning
 * null, until the next search is due.
 */
#include "LiveComponentWatch.h"

#include "LiveBehaviour.h"

namespace kerbside {

Component* LiveComponentWatch::Get(const SceneGraph& graph) {
    Component* component = found_.Get();
    if (component && component->IsLive()) return component;
    if (--cooldown_ > 0) return nullptr;
    cooldown_ = kFramesBetweenSearches;
    component = FindLiveComponent(graph, className_);
    found_ = component;
    return component;
}

}  // namespace kerbside
