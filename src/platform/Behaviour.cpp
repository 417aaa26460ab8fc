/*
 * Passes a behaviour's delayed calls and routines to the current world, which takes methods by
 * name, so member pointers are first matched to their registered names.
 */
#include "Behaviour.h"

#include <stdexcept>
#include <string>

#include "ClassInfo.h"
#include "World.h"

namespace kerbside {

World& Behaviour::world() const { return World::Current(); }

void Behaviour::Invoke(std::string_view method, float delaySeconds) {
    world().Invoke(*this, method, delaySeconds);
}

void Behaviour::CancelInvoke(std::string_view method) { world().CancelInvoke(*this, method); }

std::string_view Behaviour::RegisteredName(const std::type_info& type, const void* method) const {
    // The first match wins, so a method listed twice goes by its earlier name; entries without a
    // matcher are skipped.
    for (const MethodInfo& listed : Class().methods)
        if (listed.calls && listed.calls(type, method)) return listed.name;
    throw std::invalid_argument(Class().name + " does not list the method it calls later");
}

void Behaviour::StartRoutine(std::function<bool()> step) { world().StartRoutine(*this, std::move(step)); }

}  // namespace kerbside
