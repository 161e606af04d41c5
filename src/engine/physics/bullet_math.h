/*
 * Converts vectors and poses between the engine's types and Bullet's, and tests vectors for NaN
 * and infinity.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include <cmath>

#include "engine/base/math.h"

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& rotation = pose.rotation;
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    /* Bullet's quaternion constructor takes w last, while the engine's takes it first. */
    const btQuaternion rotation = transform.getRotation().normalized();
    return {FromBullet(transform.getOrigin()), Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
}

inline bool IsFinite(Vec3 vector) {
    /* One NaN or infinity spoils the sum, and opposite infinities add up to NaN, so one test
       covers three numbers. */
    return std::isfinite(vector.x + vector.y + vector.z);
}
