// What the physics layer plugs into a game session: its component classes and its system.
#pragma once

#include <memory>

#include "engine/ClassRegistry.h"
#include "engine/EngineSystem.h"

namespace kerbside {

class Runtime;

void RegisterPhysicsClasses(ClassRegistry& classes);
std::unique_ptr<EngineSystem> CreatePhysicsSystem(Runtime& runtime);

}  // namespace kerbside
