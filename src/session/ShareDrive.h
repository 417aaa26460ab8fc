// SHARE DRIVE on the level-complete screen, in the browser: the drive just completed goes into a
// link (its replay in the fragment, see ReplayLink) that the page copies to the clipboard and
// shows, for a friend to watch or race. The desktop shares the replay file itself, so there the
// button stands aside.
#pragma once

#include "physics/Replay.h"
#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/Ref.h"
#include "platform/UIText.h"

namespace kerbside {

class ShareDrive : public Described<ShareDrive, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Start() override;
    void Share();
    // The drive the next SHARE DRIVE puts into a link: the level just completed.
    static void Offer(const Replay& drive);

    Ref<UIText> label;
};

}  // namespace kerbside
