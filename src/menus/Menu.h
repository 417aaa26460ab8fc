// The main menu: slides its title and buttons in one after the other, asks for a banner and an
// interstitial, and leads to the level selection or the developer's store page.
#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace kerbside {

class Menu : public Described<Menu, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Start() override;

    void Play();
    void More();
    // Bound to the rate button, which has no action in this game.
    void Rate() {}

    Ref<GameObject> title;
    Ref<GameObject> PlayBtn;
    Ref<GameObject> MoreBtn;
};

}  // namespace kerbside
