// The component classes of the game frame: start-up loader, relay, keep-alive and progress accessors.
#pragma once

#include <vector>

#include "platform/ClassInfo.h"

namespace kerbside {

std::vector<const ClassInfo*> FrameClasses();

}  // namespace kerbside
