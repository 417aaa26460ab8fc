// What the phone's back button (Escape on a desktop) does: it presses the screen's button marked
// `back` — of the live, interactable ones the last in scene order, since later elements are drawn
// over earlier ones (a dialog's "stay" over the screen's own back button) — or, when the screen
// marks none, tells the first live behaviour that answers the back key (a running level pauses).
#pragma once

namespace kerbside {

class Runtime;
class SceneGraph;
class UIButton;

UIButton* FindBackButton(const SceneGraph& graph);
// False when nothing on the screen answers the back key.
bool PressBackKey(Runtime& runtime);

}  // namespace kerbside
