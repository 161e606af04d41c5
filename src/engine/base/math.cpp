/*
 * Box tests, conversions between quaternions and Euler angles, and small vector and angle helpers.
 * `Normalized` returns exact zero for a vector too short to have a direction, and the rotation
 * builders test for that value to fall back. `WrapAngle` underlies the other angle results in
 * degrees that must stay in range.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool Bounds::Contains(Vec3 point) const {
    // A point is a box of no size, so the border counts as inside.
    return Overlaps({point, point});
}

bool Bounds::Overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(Vec3 point) {
    // A default box already holds the origin; start from `{point, point}` to enclose only given
    // points.
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // `axes[2]` is where +z lands, and its level length is the cosine of the pitch. Pitch thus
    // stays within 90 degrees of level: 100 comes back as 80, with yaw and roll half a turn on.
    const double level = std::hypot(axes[2].x, axes[2].z);
    glm::dvec3 radians{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-5) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    // Without this, a rounding error of -0.00001 would wrap to nearly 360.
    const auto tidy = [](double degrees) { return std::abs(degrees) < 1e-4 ? 0 : WrapAngle(float(degrees)); };
    const glm::dvec3 degrees = glm::degrees(radians);
    return {tidy(degrees.x), tidy(degrees.y), tidy(degrees.z)};
}

Quat AboutAxis(Vec3 axis, float degrees) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3{} ? kNoRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` lies along `forward` or is zero, so another sideways axis is needed.
    if (x == Vec3{}) x = Normalized(std::abs(z.x) < 0.9f ? kRight - z * z.x : glm::cross(kUp, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // -90 gives 270, but -0.000001 rounds up to 360 itself, which must become 0.
    return wrapped >= 360 || wrapped < 0 ? 0 : wrapped;
}

float AngleDifference(float from, float to) {
    const float turn = WrapAngle(to - from);
    // From 350 to 10 is 20; from 10 to 350 is 340, so -20.
    return turn > 180 ? turn - 360 : turn;
}

float AngleBetween(Vec3 a, Vec3 b) {
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec3{};
}

float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    return Distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

int SaturatedSum(int a, int b) {
    if (int sum = 0; !__builtin_add_overflow(a, b, &sum)) return sum;
    // Only two numbers of the same sign can overflow, so the sign of `b` picks the limit.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
