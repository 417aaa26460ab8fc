// Keeps its object, with everything under it, alive through every later scene load.
#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"

namespace kerbside {

class KeepAcrossScenes : public Described<KeepAcrossScenes, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Awake() override;
};

}  // namespace kerbside
