// A game behaviour: a component with lifecycle callbacks. The engine calls, per behaviour:
//   Awake      once, when its object is first active in the hierarchy (at load, copy or activation)
//   OnEnable   each time it becomes live (active in the hierarchy and enabled)
//   Start      once, before its first fixed step or update, after its whole scene has awoken
//   Update     every frame while live
//   OnContactBegin / OnTriggerStay / OnTriggerExit   after each physics step, while live
//   OnDisable  each time it stops being live
//   OnDestroy  once, when its object is destroyed (if it ever awoke)
// An exception escaping a callback (a MissingReference) is logged as an error and ends only that call.
#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>

#include "Component.h"
#include "Contact.h"

namespace kerbside {

class World;

class Behaviour : public Component {
  public:
    static constexpr bool kIsBehaviour = true;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnTriggerStay(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  protected:
    World& world() const;
    // Runs the method of this behaviour that its class registers under `method` after `delaySeconds`
    // of scaled game time. An unknown name is an error, logged and thrown at the call.
    void Invoke(std::string_view method, float delaySeconds);
    // Drops every pending delayed call of that name on this behaviour. A name its class does not
    // register is an error, as for Invoke.
    void CancelInvoke(std::string_view method);
    // The same by member pointer, so that a misspelt method does not compile; the method must be
    // listed in the class's table, under the name the calls are known by.
    template <class C>
    void Invoke(void (C::*method)(), float delaySeconds) {
        Invoke(RegisteredName(typeid(method), &method), delaySeconds);
    }
    template <class C>
    void CancelInvoke(void (C::*method)()) {
        CancelInvoke(RegisteredName(typeid(method), &method));
    }
    // Runs `step` now and then once per frame (after updates) until it returns false.
    void StartRoutine(std::function<bool()> step);

  private:
    friend class BehaviourAccess;
    std::string_view RegisteredName(const std::type_info& type, const void* method) const;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace kerbside
