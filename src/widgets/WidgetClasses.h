// The component classes of the game's screen widgets: stored-setting choices and sliders, the
// control-mode choice, the progress reset, the quit dialog, a scene switch and the unavailable look.
#pragma once

#include <vector>

#include "platform/ClassInfo.h"

namespace kerbside {

std::vector<const ClassInfo*> WidgetClasses();

}  // namespace kerbside
