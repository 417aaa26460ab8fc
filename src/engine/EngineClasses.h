// Adds the engine's own component classes (UI, bodies, colliders, renderers, animator) to a registry.
#pragma once

#include "ClassRegistry.h"

namespace kerbside {

void RegisterEngineClasses(ClassRegistry& classes);

}  // namespace kerbside
