/*
 * Turns held keys into the bar's pause and speed switches, and builds the label's text from those
 * switches and the caller's words. The camera and leave wishes are only registered here for
 * buttons, not read from keys.
 */
#include "ReplayBar.h"

#include "platform/ClassBuilder.h"
#include "platform/InputState.h"
#include "platform/World.h"

namespace kerbside {

const ClassInfo& ReplayBar::StaticClass() {
    static const ClassInfo info = DescribeClass<ReplayBar>("ReplayBar", [](ClassBuilder<ReplayBar>& c) {
        c.Field("label", &ReplayBar::label)
            .Field("paused", &ReplayBar::paused)
            .Field("speed", &ReplayBar::speed)
            .Method("Pause", &ReplayBar::Pause)
            .Method("Faster", &ReplayBar::Faster)
            .Method("Camera", &ReplayBar::Camera)
            .Method("Leave", &ReplayBar::Leave);
    });
    return info;
}

// Keys are read as they are held; a pause flips once per press of Space.
void ReplayBar::Update() {
    InputState& input = world().Input();
    const bool spaceDown = input.GetKey(Key::Space);
    // Compares with the previous update, so holding Space does not flip the pause every frame.
    if (spaceDown && !spaceWasDown_) Pause();
    spaceWasDown_ = spaceDown;
    if (input.GetKey(Key::Right)) speed = kFast;
    // Checked last, so 1x wins when both arrows are held.
    if (input.GetKey(Key::Left)) speed = 1;
}

void ReplayBar::Show(const std::string& what) {
    if (!label) return;
    // A pause hides the speed: at 4x the text ends in "4x", but in "PAUSED" once paused.
    label->text = "REPLAY  " + what +
                  (paused      ? "  PAUSED"
                   : speed > 1 ? "  " + std::to_string(speed) + "x"
                               : "");
}

}  // namespace kerbside
