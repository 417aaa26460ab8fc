// The component classes of the menus and selection screens.
#pragma once

#include <vector>

#include "platform/ClassInfo.h"

namespace kerbside {

std::vector<const ClassInfo*> MenuClasses();

}  // namespace kerbside
