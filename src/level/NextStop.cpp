/*
 * Looks the stop up afresh on each call and keeps no pointer, so the answer follows the pick-up
 * stop's removal without being told.
 */
#include "NextStop.h"

#include "LevelManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace kerbside {

const GameObject* NextStop::In(World& world) {
    if (const GameObject* pickUp = world.Find("PickUpStop")) return pickUp;
    const LevelManager* manager = LevelManager::Instance.Get();
    if (!manager) return nullptr;
    const GameObject& dropOff = manager->DropOffStop();
    return dropOff.ActiveInHierarchy() ? &dropOff : nullptr;
}

}  // namespace kerbside
