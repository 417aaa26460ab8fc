/*
 * Keeps one process-wide table that maps ids to live objects. Constructing an Object takes a slot,
 * destroying it frees the slot, and resolving compares generations to tell the slot's present
 * object from an earlier one. The table has no lock.
 */
#include "Object.h"

#include <vector>

namespace kerbside {

namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// The object table. Slots are reused; a reused slot has a new generation.
class ObjectTable {
  public:
    ObjectId Add(Object* object) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back({});
        }
        slots_[index].object = object;
        return {index, slots_[index].generation};
    }
    void Remove(ObjectId id) {
        Slot& slot = slots_[id.index];
        slot.object = nullptr;
        // Raised before the index can be reused: a handle {5, 1} fails to match once slot 5 stands
        // at 2, even with a new object in it.
        ++slot.generation;
        free_.push_back(id.index);
    }
    Object* Resolve(ObjectId id) const {
        if (id.index == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

  private:
    std::vector<Slot> slots_ = std::vector<Slot>(1);  // slot 0 stays null
    std::vector<std::uint32_t> free_;
};

ObjectTable& Table() {
    // Built on first use, so an Object constructed during static initialisation finds it ready,
    // and it outlives that object.
    static ObjectTable table;
    return table;
}

}  // namespace

Object::Object() : id_(Table().Add(this)) {}
Object::~Object() { Table().Remove(id_); }
Object* Object::Resolve(ObjectId id) { return Table().Resolve(id); }

}  // namespace kerbside
