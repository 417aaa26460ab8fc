// Starts tweens on scene objects. Tweens run on scaled game time, after delayed calls, and end
// with their object or the scene.
#pragma once

#include "Tween.h"

namespace kerbside {

class GameObject;

class TweenFacility {
  public:
    virtual ~TweenFacility() = default;
    virtual void Start(GameObject& target, const TweenRequest& request) = 0;
};

}  // namespace kerbside
