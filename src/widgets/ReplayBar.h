// The small bar over a drive being watched: what is shown (the level, the time, paused or 4x) and
// the watcher's controls, on screen and on keys: pause (Space), 4x (the right arrow, the left for
// 1x), the camera (C, as in play) and leave (the back key). The bar only takes the watcher's
// wishes; the playback reads and carries them out.
#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/Ref.h"
#include "platform/UIText.h"

namespace kerbside {

class ReplayBar : public Described<ReplayBar, Behaviour> {
  public:
    static constexpr int kFast = 4;

    static const ClassInfo& StaticClass();
    void Update() override;

    void Pause() { paused = !paused; }
    void Faster() { speed = speed == 1 ? kFast : 1; }
    void Camera() { ++cameraSwitches; }
    void Leave() { leaving = true; }
    // What the bar says, beside the state of its switches.
    void Show(const std::string& what);

    Ref<UIText> label;
    bool paused = false;
    int speed = 1;
    int cameraSwitches = 0;  // asked for and not yet carried out
    bool leaving = false;

  private:
    bool spaceWasDown_ = false;
};

}  // namespace kerbside
