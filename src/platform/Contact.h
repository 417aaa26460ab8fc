// What a physics callback is told about the other side of a contact or trigger.
#pragma once

#include <string>

#include "Ref.h"
#include "Vector3.h"

namespace kerbside {

class GameObject;

struct Contact {
    Ref<GameObject> other;  // absent for contacts injected by the scenario console
    std::string otherTag;
    // Metres per second at which the two sides were closing along the contact's normal the moment
    // they met, from their motion before the step (a blow head-on closes at the full speed, a
    // scrape along a wall barely at all); 0 for a trigger volume, and as the scenario console says.
    float closingSpeed = 0;
    // Where they met, in world space: the point that closed fastest; for a trigger volume and for
    // the scenario console's contacts, the receiver's own position.
    Vector3 point;
};

}  // namespace kerbside
