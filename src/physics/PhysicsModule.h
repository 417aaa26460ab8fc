// What the physics layer plugs into a game session: its component classes and its system.
#pragma once

#include <memory>

#include "PhysicsSystem.h"
#include "engine/ClassRegistry.h"

namespace kerbside {

class Runtime;

void RegisterPhysicsClasses(ClassRegistry& classes);
std::unique_ptr<PhysicsSystem> CreatePhysicsSystem(Runtime& runtime);

}  // namespace kerbside
