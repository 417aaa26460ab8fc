// A part attached to a scene object: an engine part (renderer, collider, UI text, ...) or a game
// behaviour. Components are owned by their object and die with it.
#pragma once

#include "Object.h"

namespace kerbside {

class ClassInfo;
class GameObject;

class Component : public Object {
  public:
    static constexpr bool kIsBehaviour = false;

    virtual const ClassInfo& Class() const = 0;

    // The object carrying this component; always alive while the component is.
    GameObject& Owner() const { return *owner_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Active in the hierarchy and enabled.
    bool IsLive() const;

  private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
};

// Gives a component class its Class() from the class's own StaticClass().
template <class T, class Base = Component>
class Described : public Base {
  public:
    const ClassInfo& Class() const override { return T::StaticClass(); }
};

}  // namespace kerbside
