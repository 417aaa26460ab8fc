// The bay of a stop, on the stop's object: a strip of road along the kerb, centred on the object and
// lying along its forward axis, with the kerb on its right (the object's +x). It measures how a bus
// stands in it, so that the stop answers only a bus drawn up at the kerb, as a bus should stand
// for its passengers, and the HUD can say what is still off.
#pragma once

#include <string>

#include "platform/ClassInfo.h"
#include "platform/Component.h"

namespace kerbside {

class GameObject;

class BusBay : public Described<BusBay> {
  public:
    static const ClassInfo& StaticClass();

    // How far from standing right a bus is; every figure is 0 for a bus that stands right.
    struct Fit {
        float kerbGap = 0;         // metres from the middle of the bus's kerb side to the kerb
        float headingDegrees = 0;  // between the bus's heading and the kerb's, either way
        float overhang = 0;        // metres the bus's ends stand past the bay's: > 0 ahead, < 0 behind
        float across = 0;          // metres from the bay's centre line to the bus's centre
        float along = 0;           // metres along the bay from its centre to the bus's centre
        bool Inside() const;
    };

    static constexpr float kKerbTolerance = 0.6f;
    static constexpr float kHeadingTolerance = 8;

    // `bus` is the bus's root object: its "Body" child's scale is the bus's footprint.
    Fit Measure(const GameObject& bus) const;
    // Whether the bus is close enough for advice: alongside the bay or a little before or past it.
    bool Near(const Fit& fit) const;
    // What a driver near the bay still has to put right, the most pressing first; empty inside it.
    static std::string Advice(const Fit& fit);

    // The kerb's distance from the object, along its +x.
    float kerbOffset = 1.6f;
    // The bay's length along the kerb.
    float length = 20;
};

}  // namespace kerbside
