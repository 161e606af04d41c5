#pragma once

#include <optional>

#include "engine/physics/simulation/convex.h"

/// A shape at a place.
struct Placed {
    const Convex& convex;
    btTransform pose;
};

/// An even motion over one step.
struct Travel {
    btTransform from = btTransform::getIdentity();
    btVector3 shift{0, 0, 0};
    btVector3 turn{0, 0, 0};  ///< World axis times radians.

    static Travel Between(const btTransform& from, const btTransform& to);
    btTransform At(float share) const;
    bool IsStill() const { return shift.isZero() && turn.isZero(); }
};

/// The nearest points of two shapes, or their deepest ones when the distance is negative.
struct Gap {
    btVector3 onA;
    btVector3 onB;
    btVector3 normal;  ///< From B toward A.
    float distance;
};

/// Where two shapes bear on each other.
struct Patch {
    static constexpr int kCapacity = 4;

    std::array<Gap, kCapacity> gaps;
    int count = 0;
    bool onFace = false;  ///< One of the shapes offers a flat face, not an edge or a curve.
};

/// The moment in a step at which two travelling shapes come near enough.
struct Meeting {
    float share;
    Gap gap;
};

struct RayMeeting {
    float distance;
    btVector3 normal;
};

Gap GapBetween(const Placed& a, const Placed& b);

/// Cheaper than GapBetween, since it does not ask how deep an overlap is.
bool AreWithin(const Placed& a, const Placed& b, float distance);

/// The first moment at which the gap, which is `start` at first, has shrunk to `distance`.
std::optional<Meeting> FirstMeeting(const Convex& a, const Travel& travelA, const Convex& b, const Travel& travelB,
                                    const Gap& start, float distance);

/// Spreads a gap over the features that face each other, so that a box lands flat and a barrel rolls straight from
/// the first step. Points farther apart than `reach` are left out.
Patch PatchAround(const Placed& a, const Placed& b, const Gap& gap, float reach);

/// `direction` has length 1. A ray that starts in or on the shape does not meet it.
std::optional<RayMeeting> CastRay(const Placed& target, const btVector3& origin, const btVector3& direction,
                                  float length);
