#include "SteeringAssistSwitch.h"

#include <string_view>

#include "platform/ClassBuilder.h"
#include "platform/SettingsStore.h"
#include "platform/VehicleControllerSettings.h"
#include "platform/World.h"

namespace kerbside {

namespace {
// 1 while the player has the assist on; absent or 0, off. A setting, kept beside its switch as the
// other settings are, not with the progress.
constexpr std::string_view kSteeringAssistKey = "SteeringAssist";
}  // namespace

const ClassInfo& SteeringAssistSwitch::StaticClass() {
    static const ClassInfo info = DescribeClass<SteeringAssistSwitch>(
        "SteeringAssistSwitch", [](ClassBuilder<SteeringAssistSwitch>& c) {
            c.Field("label", &SteeringAssistSwitch::label)
                .Method("ToggleSteeringAssist", &SteeringAssistSwitch::ToggleSteeringAssist);
        });
    return info;
}

void SteeringAssistSwitch::Start() { Apply(); }

void SteeringAssistSwitch::ToggleSteeringAssist() {
    world().Store().SetInt(kSteeringAssistKey, IsOn() ? 0 : 1);
    Apply();
}

// Any stored value but 1 reads as off, so a value from elsewhere never turns the assist on.
bool SteeringAssistSwitch::IsOn() const { return world().Store().GetInt(kSteeringAssistKey, 0) == 1; }

void SteeringAssistSwitch::Apply() {
    world().Vehicles().SetSteeringAssist(IsOn());
    if (label) label->text = IsOn() ? "STEERING ASSIST ON" : "STEERING ASSIST OFF";
}

}  // namespace kerbside
