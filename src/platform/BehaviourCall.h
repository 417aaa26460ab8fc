// A call of a method of a behaviour on some scene object, named by member pointer: a misspelt method,
// or one taking other arguments than the call passes, does not compile. The behaviour is found on
// the object when the call is bound, as the first of its components of the method's class. Two
// calls are equal when they name the same method.
#pragma once

#include <type_traits>

#include "Behaviour.h"
#include "GameObject.h"

namespace kerbside {

template <class... Args>
class BehaviourCall {
  public:
    BehaviourCall() = default;

    template <auto method>
    static BehaviourCall To() {
        using Owner = typename MemberOf<decltype(method)>::Class;
        static_assert(std::is_base_of_v<Behaviour, Owner>, "the method must be one of a behaviour");
        static_assert(std::is_same_v<decltype(method), void (Owner::*)(Args...)>,
                      "the method must return nothing and take exactly the call's arguments");
        BehaviourCall call;
        call.find_ = [](const GameObject& object) -> Component* { return object.GetComponent<Owner>(); };
        call.call_ = [](Component& behaviour, Args... args) {
            (static_cast<Owner&>(behaviour).*method)(args...);
        };
        return call;
    }

    explicit operator bool() const { return call_ != nullptr; }
    // The behaviour of `object` that the call goes to, or null when it has none of the method's class.
    Component* FindOn(const GameObject& object) const { return find_ ? find_(object) : nullptr; }
    // `behaviour` is one FindOn returned.
    void Call(Component& behaviour, Args... args) const { call_(behaviour, args...); }

    bool operator==(const BehaviourCall&) const = default;

  private:
    template <class M>
    struct MemberOf;
    template <class C, class R, class... A>
    struct MemberOf<R (C::*)(A...)> {
        using Class = C;
    };

    Component* (*find_)(const GameObject&) = nullptr;
    void (*call_)(Component&, Args...) = nullptr;
};

}  // namespace kerbside
