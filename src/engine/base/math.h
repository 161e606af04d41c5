#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x is screen right, +y is up and the camera looks along +z. Angles are degrees.
// GLM leaves its types uninitialised, so declare them with braces: `Vec3 _offset{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// A position and a rotation.
struct Pose {
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
};

/// A half-line.
struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vec3 min{};
    Vec3 max{};

    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const;
    bool Overlaps(const Bounds& other) const;
    void Include(Vec3 point);
};

/// Euler angles are applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle comes back in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AboutAxis(Vec3 axis, float degrees);
/// Turns +z to `forward`; no rotation if that has no length.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

/// The same angle in [0, 360).
float WrapAngle(float degrees);
/// The shortest turn from one angle to another, in (-180, 180].
float AngleDifference(float from, float to);
float AngleBetween(Vec3 a, Vec3 b);

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
float Distance(Vec3 a, Vec3 b);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
bool Approximately(float a, float b);
/// `a + b`, held at the limits of `int` instead of wrapping: counts that the player earns stop at the top.
int SaturatedSum(int a, int b);
