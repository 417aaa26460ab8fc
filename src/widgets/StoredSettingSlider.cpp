#include "StoredSettingSlider.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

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

namespace {

// A slider's bound as a whole number an int holds; a bound that is not a number counts as 0.
std::int64_t WholeBound(float bound, bool roundUp) {
    if (std::isnan(bound)) return 0;
    const double whole = roundUp ? std::ceil(bound) : std::floor(bound);
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int64_t>(std::clamp(whole, kLowest, kHighest));
}

}  // namespace

// A step starts from the value shown and is taken in 64 bits: a step at the edge of an int must not
// wrap around.
void StoredSettingSlider::Increase() { Store(std::int64_t{Shown()} + step); }

void StoredSettingSlider::Decrease() { Store(std::int64_t{Shown()} - step); }

std::int32_t StoredSettingSlider::WithinRange(std::int64_t value) const {
    const std::int64_t low = WholeBound(slider->minValue, true);
    const std::int64_t high = std::max(low, WholeBound(slider->maxValue, false));
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

void StoredSettingSlider::Store(std::int64_t value) {
    world().Store().SetInt(key, WithinRange(value));
    Show();
}

// A damaged stored value outside the range shows at its nearer end.
std::int32_t StoredSettingSlider::Shown() const {
    return WithinRange(world().Store().GetInt(key, defaultValue));
}

void StoredSettingSlider::Show() { slider->value = static_cast<float>(Shown()); }

}  // namespace kerbside
