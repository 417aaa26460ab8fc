/*
 * Each frame's end looks up the player's bus and sets the listener 12 back along its heading and 4
 * along the world's up, even on a slope.
 */
#include "ListenerOnBus.h"

#include "engine/Runtime.h"
#include "platform/GameObject.h"

namespace kerbside {

namespace {

constexpr float kBehindMetres = 12;
constexpr float kAboveMetres = 4;

}  // namespace

void ListenerOnBus::EndFrame(Runtime& runtime) {
    const GameObject* bus = bus_.PlayerBus(runtime);
    if (!bus) return;
    runtime.Sounds().SetListener(
        {bus->Position() - bus->Forward() * kBehindMetres + Vector3::Up() * kAboveMetres, bus->Rotation()});
}

}  // namespace kerbside
