// The stop the player drives to next: the pick-up stop ("PickUpStop") until the boarding removes
// it, then the level's drop-off stop once it is active; none in between or without a level.
#pragma once

namespace kerbside {

class GameObject;
class World;

class NextStop {
  public:
    static const GameObject* In(World& world);
};

}  // namespace kerbside
