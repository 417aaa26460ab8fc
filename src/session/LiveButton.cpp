/*
 * Walks the scene graph and keeps the first match, passing over the objects after it; with no
 * argument given, a button bound to the method matches whatever its argument.
 */
#include "LiveButton.h"

namespace kerbside {

UIButton* FindLiveButton(Runtime& engine, const std::string& method, std::optional<int> argument) {
    UIButton* found = nullptr;
    engine.Graph().ForEach([&](GameObject& object) {
        if (found || !object.ActiveInHierarchy()) return;
        auto* button = object.GetComponent<UIButton>();
        if (button && button->IsLive() && button->method == method &&
            (!argument || button->argument == *argument))
            found = button;
    });
    return found;
}

}  // namespace kerbside
