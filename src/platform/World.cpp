#include "World.h"

namespace kerbside {

namespace {
World* installed = nullptr;
}

World& World::Current() { return *installed; }
bool World::HasCurrent() { return installed != nullptr; }
void World::Install(World* world) { installed = world; }

}  // namespace kerbside
