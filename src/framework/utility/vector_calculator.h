#pragma once

#include <cmath>

#include "engine/base/math.h"

/// Angles and directions between points.
namespace VectorCalculator {

/// The angle of the line from `p1` to `p2`, in degrees from +x toward +y.
inline float GetAim(Vec2 p1, Vec2 p2) {
    return glm::degrees(std::atan2(p2.y - p1.y, p2.x - p1.x));
}

/// Of length 1, or zero between equal points.
inline Vec3 GetDirection(Vec3 start, Vec3 goal) {
    return Normalized(goal - start);
}

}  // namespace VectorCalculator
