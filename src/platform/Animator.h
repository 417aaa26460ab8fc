// Plays named animation states; the renderer poses the object after the current state.
#pragma once

#include <string>

#include "ClassInfo.h"
#include "Component.h"

namespace kerbside {

class Animator : public Described<Animator> {
  public:
    static const ClassInfo& StaticClass();
    void Play(const std::string& stateName) {
        state = stateName;
        stateTime = 0;
    }
    std::string state;
    float stateTime = 0;  // seconds in the current state, advanced by the engine
};

}  // namespace kerbside
