// A settings slider kept in the stored settings: shows the integer stored under `key` on its slider
// and steps it up or down from buttons, within the slider's range. Used where no game behaviour
// runs (the settings screen), so the engine provides it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/Ref.h"
#include "platform/UISlider.h"

namespace kerbside {

class StoredSettingSlider : public Described<StoredSettingSlider, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Start() override;

    void Increase();
    void Decrease();

    std::string key;
    Ref<UISlider> slider;
    int defaultValue = 0;
    int step = 1;

  private:
    std::int32_t WithinRange(std::int64_t value) const;
    std::int32_t Shown() const;
    void Store(std::int64_t value);
    void Show();
};

}  // namespace kerbside
