// What a physics callback is told about the other side of a contact or trigger.
#pragma once

#include <string>

#include "Ref.h"

namespace kerbside {

class GameObject;

struct Contact {
    Ref<GameObject> other;  // absent for contacts injected by the scenario console
    std::string otherTag;
    // Newton-seconds the contact took in its first step, as hard as it hit; 0 for a trigger volume
    // and for contacts the scenario console delivers.
    float impulse = 0;
};

}  // namespace kerbside
