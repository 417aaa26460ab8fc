/*
 * Shows a stored on/off setting on a label and flips it on request. The state is not cached: Start
 * and Toggle both end in Show, which reads the setting again through IsOn. The sound channel goes
 * through Progress, the music channel straight to the settings store.
 */
#include "SoundSwitch.h"

#include "Progress.h"
#include "platform/ClassBuilder.h"
#include "platform/SettingsStore.h"
#include "platform/SoundPlayer.h"
#include "platform/World.h"

namespace kerbside {

namespace {

constexpr int kOn = 0;
constexpr int kOff = 1;

}  // namespace

const ClassInfo& SoundSwitch::StaticClass() {
    static const ClassInfo info = DescribeClass<SoundSwitch>("SoundSwitch", [](ClassBuilder<SoundSwitch>& c) {
        c.Field("channel", &SoundSwitch::channel)
            .Field("label", &SoundSwitch::label)
            .Field("caption", &SoundSwitch::caption)
            .Method("Toggle", &SoundSwitch::Toggle);
    });
    return info;
}

void SoundSwitch::Start() { Show(); }

void SoundSwitch::Toggle() {
    // A stored 7 reads as off, so the next press writes 0 (on) and the one after it 1.
    const int next = IsOn() ? kOff : kOn;
    if (channel == Channel::Sound)
        Progress::Of(world()).SetSound(next);
    else
        world().Store().SetInt(kMusicSettingKey, next);
    Show();
}

// Any value but 0 reads as off, so a stored value from elsewhere still shows what is heard.
bool SoundSwitch::IsOn() const {
    const int stored = channel == Channel::Sound ? Progress::Of(world()).Sound()
                                                 : world().Store().GetInt(kMusicSettingKey, kOn);
    return stored == kOn;
}

void SoundSwitch::Show() {
    if (label) label->text = caption + (IsOn() ? "ON" : "OFF");
}

}  // namespace kerbside
