// The component classes of the level play (level manager, bus contacts, passengers, doors, scene movers).
#pragma once

#include <vector>

#include "platform/ClassInfo.h"

namespace kerbside {

std::vector<const ClassInfo*> LevelClasses();

}  // namespace kerbside
