/*
 * Sets the vehicle controller's mode from a button press and recolours the row of buttons to
 * match. No copy of the mode is kept here: it is read back from the controller each time the
 * colours are set.
 */
#include "ControlModeChoice.h"

#include "platform/ClassBuilder.h"
#include "platform/VehicleControllerSettings.h"
#include "platform/World.h"

namespace kerbside {

namespace {
constexpr int kModeCount = 4;
}  // namespace

const ClassInfo& ControlModeChoice::StaticClass() {
    static const ClassInfo info =
        DescribeClass<ControlModeChoice>("ControlModeChoice", [](ClassBuilder<ControlModeChoice>& c) {
            c.Field("buttons", &ControlModeChoice::buttons)
                .Field("chosenColor", &ControlModeChoice::chosenColor)
                .Field("otherColor", &ControlModeChoice::otherColor)
                .Method("Choose", &ControlModeChoice::Choose);
        });
    return info;
}

void ControlModeChoice::Choose(int mode) {
    if (mode < 0 || mode >= kModeCount) return;
    world().Vehicles().SetMobileControllerMode(mode);
    // Recolours at once, without waiting for the next frame's update.
    Update();
}

void ControlModeChoice::Update() {
    const int mode = world().Vehicles().MobileControllerMode();
    // An empty reference in the list is skipped but still uses up its index, so later buttons keep
    // their modes.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (UIImage* image = buttons[i].Get())
            image->color = static_cast<int>(i) == mode ? chosenColor : otherColor;
}

}  // namespace kerbside
