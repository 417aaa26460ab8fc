// A hit is felt on the health bar: whenever the bar's value drops, its fill flashes to
// `flashColor` for `flashSeconds` (game time, so a paused level holds the flash), then returns to
// the colour the scene gave it.
#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "platform/UISlider.h"

namespace kerbside {

class HealthFlash : public Described<HealthFlash, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Start() override;
    void Update() override;

    Ref<UISlider> Bar;
    Color flashColor = {1, 1, 1, 1};
    float flashSeconds = 0.35f;

  private:
    Color restColor_;
    float lastValue_ = 0;
    float flashLeft_ = 0;
};

}  // namespace kerbside
