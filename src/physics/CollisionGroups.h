// Which kinds of Bullet objects meet. Statics and kinematics never pair with each other (nothing
// would respond), but a frozen (kinematic) bus must still overlap the stop it is frozen in, and
// triggers meet everything that moves.
#pragma once

namespace kerbside::collision {

enum Group : int {
    kDynamic = 1,
    kStatic = 2,
    kKinematic = 4,
    kTrigger = 16,
    kCharacter = 32,
};

constexpr int kDynamicMask = -1;
constexpr int kStaticMask = kDynamic | kCharacter;
constexpr int kKinematicMask = kDynamic | kTrigger | kCharacter;
constexpr int kTriggerMask = kDynamic | kKinematic | kCharacter;
constexpr int kCharacterMask = kDynamic | kStatic | kKinematic | kTrigger;
// What wheels and walking capsules stand on: every solid, never a trigger volume.
constexpr int kSolidMask = kDynamic | kStatic | kKinematic | kCharacter;

}  // namespace kerbside::collision
