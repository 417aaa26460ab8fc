// A first-person walker: the mouse, or a drag across the on-screen look area, turns the body and
// tilts the child "Camera" (pitch held within +-70 degrees while the accumulated value is kept);
// the two walking axes, or the on-screen stick, move it through its character controller, and the
// left shift key walks 1.6 times as fast.
#pragma once

#include "platform/Behaviour.h"
#include "platform/CharacterController.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace kerbside {

class CharacterControl : public Described<CharacterControl, Behaviour> {
  public:
    static const ClassInfo& StaticClass();

    void OnEnable() override;
    void Start() override;
    void Update() override;

    float speed = 10;
    float sensitivity = 100;
    float xRotation = 0;
    Ref<GameObject> cam;
    Ref<CharacterController> charController;

  private:
    void Look();
    void Walk();
};

}  // namespace kerbside
