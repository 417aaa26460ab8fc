// What a physics callback is told about the other side of a contact or trigger.
#pragma once

#include <string>

#include "Ref.h"

namespace kerbside {

class GameObject;

struct Contact {
    Ref<GameObject> other;  // absent for contacts injected by the scenario console
    std::string otherTag;
};

}  // namespace kerbside
