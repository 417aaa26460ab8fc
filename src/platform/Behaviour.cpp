/*
 * Passes a behaviour's delayed calls and routines on to the current World, handing over the
 * behaviour itself so that each request names its owner.
 */
#include "Behaviour.h"

#include "World.h"

namespace kerbside {

World& Behaviour::world() const { return World::Current(); }

void Behaviour::Invoke(std::string_view method, float delaySeconds) {
    world().Invoke(*this, method, delaySeconds);
}

void Behaviour::CancelInvoke(std::string_view method) { world().CancelInvoke(*this, method); }

void Behaviour::StartRoutine(std::function<bool()> step) { world().StartRoutine(*this, std::move(step)); }

}  // namespace kerbside
