/*
 * Holds the one process-wide World pointer; Install replaces it without taking ownership, and
 * installing null makes Current throw.
 */
#include "World.h"

#include <stdexcept>

namespace kerbside {

namespace {
World* installed = nullptr;
}

World& World::Current() {
    if (!installed) throw std::logic_error("no game world is running");
    return *installed;
}
bool World::HasCurrent() { return installed != nullptr; }
void World::Install(World* world) { installed = world; }

}  // namespace kerbside
