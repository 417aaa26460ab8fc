#include "PhysicsModule.h"

namespace kerbside {

void RegisterPhysicsClasses(ClassRegistry&) {}

std::unique_ptr<EngineSystem> CreatePhysicsSystem(Runtime&) { return nullptr; }

}  // namespace kerbside
