// A sound switch on a page (the settings, the level's pause page): shows whether its channel is on
// and flips it when its button is pressed. The sound channel is GameEnums' Sound key (0, the
// default, is on) and silences everything; the music channel silences only the menus' music.
#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/Ref.h"
#include "platform/UIText.h"

namespace kerbside {

class SoundSwitch : public Described<SoundSwitch, Behaviour> {
  public:
    enum class Channel { Sound, Music };
    friend std::vector<std::string> EnumNames(Channel) { return {"Sound", "Music"}; }

    static const ClassInfo& StaticClass();
    void Start() override;
    void Toggle();

    Channel channel = Channel::Sound;
    Ref<UIText> label;
    std::string caption;  // put before ON or OFF on the label

  private:
    bool IsOn() const;
    void Show();
};

}  // namespace kerbside
