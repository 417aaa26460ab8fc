// A choice among named options kept in the stored settings as the option's index under `key`:
// shows the chosen option's label and steps through the options, wrapping around, from buttons.
// A stored index outside the options (an old or damaged save) shows as the default option.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/Ref.h"
#include "platform/UIText.h"

namespace kerbside {

class StoredSettingChoice : public Described<StoredSettingChoice, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Start() override;

    void Next();
    void Previous();

    std::string key;
    std::vector<std::string> options;
    Ref<UIText> label;
    int defaultIndex = 0;

  private:
    int Chosen() const;
    void Choose(std::int64_t index);
    void Show();
};

}  // namespace kerbside
