/*
 * Detects a hit by comparing the bar's value with the one kept from the previous frame, so
 * whatever lowers the value need not report it. Start records the resting colour before Update
 * first paints over it.
 */
#include "HealthFlash.h"

#include "platform/ClassBuilder.h"
#include "platform/World.h"

namespace kerbside {

const ClassInfo& HealthFlash::StaticClass() {
    static const ClassInfo info = DescribeClass<HealthFlash>("HealthFlash", [](ClassBuilder<HealthFlash>& c) {
        c.Field("Bar", &HealthFlash::Bar)
            .Field("flashColor", &HealthFlash::flashColor)
            .Field("flashSeconds", &HealthFlash::flashSeconds);
    });
    return info;
}

void HealthFlash::Start() {
    restColor_ = Bar->fillColor;
    lastValue_ = Bar->value;
}

void HealthFlash::Update() {
    UISlider& bar = *Bar;
    // A further drop during a flash restarts the full time.
    if (bar.value < lastValue_) {
        flashLeft_ = flashSeconds;
        bar.fillColor = flashColor;
    } else if (flashLeft_ > 0) {
        flashLeft_ -= world().Time().deltaTime;
        if (flashLeft_ <= 0) bar.fillColor = restColor_;
    }
    lastValue_ = bar.value;
}

}  // namespace kerbside
