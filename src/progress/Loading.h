// The relay scene's behaviour: loads the scene named by Levelname, or the menu when none was named.
#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"

namespace kerbside {

class Loading : public Described<Loading, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    // The scene the relay loads next; written by every caller of the relay, never cleared.
    static inline std::string Levelname;

    void Start() override;
};

}  // namespace kerbside
