// The base of everything a handle can point at: scene objects and their components.
// Each live object holds a slot in the object table; destroying it bumps the slot's generation,
// so every handle taken earlier reads as absent from then on.
#pragma once

#include <cstdint>

namespace kerbside {

struct ObjectId {
    std::uint32_t index = 0;  // 0 is the null slot
    std::uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
    bool IsNull() const { return index == 0; }
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }

    // The live object behind an id, or nullptr when it was destroyed or never set. Main thread only.
    static Object* Resolve(ObjectId id);

  private:
    ObjectId id_;
};

}  // namespace kerbside
