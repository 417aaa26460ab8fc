/*
 * Answers the back key in two tiers: a scene walk for the button marked `back`, then, when there
 * is none, another for a component implementing BackKeyHandler. PressBackKey runs both walks
 * afresh on each press, so nothing is cached between scenes.
 */
#include "BackButton.h"

#include "CallGuard.h"
#include "Runtime.h"
#include "SceneGraph.h"
#include "platform/BackKeyHandler.h"
#include "platform/GameObject.h"
#include "platform/UIButton.h"

namespace kerbside {

namespace {

BackKeyHandler* FindBackKeyHandler(const SceneGraph& graph) {
    BackKeyHandler* found = nullptr;
    graph.ForEach([&](GameObject& object) {
        // The walk cannot be stopped from inside the callback, so once a handler is found the
        // remaining objects return here and the first match stands.
        if (found || !object.ActiveInHierarchy()) return;
        for (const auto& component : object.Components())
            if (auto* handler = dynamic_cast<BackKeyHandler*>(component.get());
                handler && component->IsLive()) {
                found = handler;
                return;
            }
    });
    return found;
}

}  // namespace

UIButton* FindBackButton(const SceneGraph& graph) {
    UIButton* found = nullptr;
    graph.ForEach([&](GameObject& object) {
        if (!object.ActiveInHierarchy()) return;
        auto* button = object.GetComponent<UIButton>();
        // Overwriting `found` without an early exit is what makes the last match win.
        if (button && button->back && button->Enabled() && button->interactable) found = button;
    });
    return found;
}

bool PressBackKey(Runtime& runtime) {
    if (UIButton* button = FindBackButton(runtime.Graph())) return runtime.Press(*button);
    BackKeyHandler* handler = FindBackKeyHandler(runtime.Graph());
    if (!handler) return false;
    // A handler that throws is logged, and the key still counts as answered.
    GuardedCall(runtime.Log(), "back key", [&] { handler->OnBackKey(); });
    return true;
}

}  // namespace kerbside
