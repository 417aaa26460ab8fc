// The component classes of the ad controller and consent flow.
#pragma once

#include <vector>

#include "platform/ClassInfo.h"

namespace kerbside {

std::vector<const ClassInfo*> AdsClasses();

}  // namespace kerbside
