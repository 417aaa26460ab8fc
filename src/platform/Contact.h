// What a physics callback is told about the other side of a contact or trigger.
#pragma once

#include <string>

#include "Ref.h"

namespace kerbside {

class GameObject;

struct Contact {
    Ref<GameObject> other;  // absent for contacts injected by the scenario console
    std::string otherTag;
    // Metres per second at which the two sides were closing along the contact's normal the moment
    // they met, from their motion before the step (a blow head-on closes at the full speed, a
    // scrape along a wall barely at all); 0 for a trigger volume, and as the scenario console says.
    float closingSpeed = 0;
};

}  // namespace kerbside
