#include "SteeringAssistSwitch.h"

#include "common/StoredKeys.h"
#include "platform/ClassBuilder.h"
#include "platform/SettingsStore.h"
#include "platform/VehicleControllerSettings.h"
#include "platform/World.h"

namespace kerbside {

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
    world().Store().SetInt(stored_keys::kSteeringAssist, IsOn() ? 0 : 1);
    Apply();
}

// Any stored value but 1 reads as off, so a value from elsewhere never turns the assist on.
bool SteeringAssistSwitch::IsOn() const {
    return world().Store().GetInt(stored_keys::kSteeringAssist, 0) == 1;
}

void SteeringAssistSwitch::Apply() {
    world().Vehicles().SetSteeringAssist(IsOn());
    if (label) label->text = IsOn() ? "STEERING ASSIST ON" : "STEERING ASSIST OFF";
}

}  // namespace kerbside
