// Test settings of a consent request: the pretended region and the devices treated as test devices.
#pragma once

#include <string>
#include <vector>

#include "DebugGeography.h"

namespace kerbside::ads {

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

}  // namespace kerbside::ads
