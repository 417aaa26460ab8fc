// Ref<T>: a weak, generation-checked handle to a scene object or component.
// An unset or destroyed target reads as absent. Dereferencing an absent target throws
// MissingReference, which the engine catches at the edge of the behaviour callback that did it,
// logs as an error and carries on: a stale reference is a reported bug, never undefined behaviour.
#pragma once

#include <stdexcept>
#include <string>

#include "Object.h"

namespace kerbside {

class MissingReference : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* target) : id_(target ? target->Id() : ObjectId{}) {}  // NOLINT: implicit by design
    static Ref FromId(ObjectId id) {
        Ref ref;
        ref.id_ = id;
        return ref;
    }

    // Only Ref<T>(T*) and FromId with an id that was checked to be a T create a Ref<T>, and a slot's
    // generation changes when it is reused, so a resolved object is always the T it was taken from.
    T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    ObjectId Id() const { return id_; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }

  private:
    T& Checked() const {
        T* target = Get();
        if (!target)
            throw MissingReference(id_.IsNull() ? "use of an unset reference" : "use of a destroyed object");
        return *target;
    }
    ObjectId id_;
};

}  // namespace kerbside
