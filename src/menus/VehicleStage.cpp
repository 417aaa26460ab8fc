/*
 * Follows the menu by polling: each Update looks up the active entry, and a changed index makes
 * Show switch the models and reset the angle. While the index stays the same, the angle grows with
 * frame time. The -2 that shown_ starts with is never returned by ShownEntry, so the first Update
 * calls Show even when no entry is active.
 */
#include "VehicleStage.h"

#include <cmath>
#include <string>

#include "platform/ClassBuilder.h"
#include "platform/DebugLog.h"
#include "platform/World.h"

namespace kerbside {

const ClassInfo& VehicleStage::StaticClass() {
    static const ClassInfo info =
        DescribeClass<VehicleStage>("VehicleStage", [](ClassBuilder<VehicleStage>& c) {
            c.Field("Entries", &VehicleStage::Entries)
                .Field("Models", &VehicleStage::Models)
                .Field("Turntable", &VehicleStage::Turntable)
                .Field("degreesPerSecond", &VehicleStage::degreesPerSecond)
                .Field("startDegrees", &VehicleStage::startDegrees);
        });
    return info;
}

// A stage whose lists disagree would show one vehicle's name over another's model.
void VehicleStage::Start() {
    if (Entries.size() != Models.size())
        world().Log().Error("VehicleStage: " + std::to_string(Entries.size()) + " entries but " +
                            std::to_string(Models.size()) + " models");
}

// A newly shown model stands at the start for its first frame, then turns.
void VehicleStage::Update() {
    const int entry = ShownEntry();
    // At 4.5 degrees per second a full turn takes 80 seconds; fmod keeps the angle below 360, so
    // it does not lose float precision on a screen left open.
    if (entry != shown_)
        Show(entry);
    else
        turned_ = std::fmod(turned_ + degreesPerSecond * world().Time().deltaTime, 360.0f);
    if (Turntable) Turntable->SetLocalEulerAngles({0, startDegrees + turned_, 0});
}

int VehicleStage::ShownEntry() const {
    for (std::size_t i = 0; i < Entries.size() && i < Models.size(); ++i)
        if (Entries[i] && Entries[i]->ActiveInHierarchy()) return static_cast<int>(i);
    return -1;
}

// An index of -1 matches no model, so every model is hidden.
void VehicleStage::Show(int index) {
    shown_ = index;
    turned_ = 0;
    for (std::size_t i = 0; i < Models.size(); ++i)
        if (Models[i]) Models[i]->SetActive(static_cast<int>(i) == index);
}

}  // namespace kerbside
