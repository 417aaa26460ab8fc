// The component classes of the level-complete and level-fail screens.
#pragma once

#include <vector>

#include "platform/ClassInfo.h"

namespace kerbside {

std::vector<const ClassInfo*> ResultClasses();

}  // namespace kerbside
