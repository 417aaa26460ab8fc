// Conversions between the game's value types and Bullet's. Both use the same component layout and
// the same product formulas, so a vector or rotation means the same in either.
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace kerbside {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

struct Pose {
    Vector3 position;
    Quaternion rotation;

    bool operator==(const Pose&) const = default;
    btTransform ToBullet() const {
        return btTransform(kerbside::ToBullet(rotation), kerbside::ToBullet(position));
    }
    static Pose FromBullet(const btTransform& t) {
        return {kerbside::FromBullet(t.getOrigin()), kerbside::FromBullet(t.getRotation())};
    }
};

}  // namespace kerbside
