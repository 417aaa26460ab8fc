#include "StoredSettingSlider.h"

#include <algorithm>
#include <cmath>

#include "platform/ClassBuilder.h"
#include "platform/SettingsStore.h"
#include "platform/World.h"

namespace kerbside {

const ClassInfo& StoredSettingSlider::StaticClass() {
    static const ClassInfo info =
        DescribeClass<StoredSettingSlider>("StoredSettingSlider", [](ClassBuilder<StoredSettingSlider>& c) {
            c.Field("key", &StoredSettingSlider::key)
                .Field("slider", &StoredSettingSlider::slider)
                .Field("defaultValue", &StoredSettingSlider::defaultValue)
                .Field("step", &StoredSettingSlider::step)
                .Method("Increase", &StoredSettingSlider::Increase)
                .Method("Decrease", &StoredSettingSlider::Decrease);
        });
    return info;
}

void StoredSettingSlider::Start() { Show(); }

void StoredSettingSlider::Increase() { Store(world().Store().GetInt(key, defaultValue) + step); }

void StoredSettingSlider::Decrease() { Store(world().Store().GetInt(key, defaultValue) - step); }

void StoredSettingSlider::Store(int value) {
    const int low = static_cast<int>(std::ceil(slider->minValue));
    const int high = static_cast<int>(std::floor(slider->maxValue));
    world().Store().SetInt(key, std::clamp(value, low, std::max(low, high)));
    Show();
}

void StoredSettingSlider::Show() {
    slider->value = static_cast<float>(world().Store().GetInt(key, defaultValue));
}

}  // namespace kerbside
