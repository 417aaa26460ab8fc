// The component classes of the progress room: the stored progress and its accessors, the start-up
// loader, the relay and keep-alive across scenes.
#pragma once

#include <vector>

#include "platform/ClassInfo.h"

namespace kerbside {

std::vector<const ClassInfo*> ProgressClasses();

}  // namespace kerbside
