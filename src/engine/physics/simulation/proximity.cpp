/*
 * Measures how two convex shapes lie to each other: the gap or overlap between them, the first
 * moment they meet in motion, the patch they bear on, and where a ray strikes one. Distances come
 * from GJK between the shapes' cores, with EPA taking over when those cores overlap. A gap then
 * picks the features that face each other, and clipping one outline against the other yields a
 * patch of up to four gaps. A gap's normal points from B toward A, so code that swaps the shapes
 * and keeps the gap must flip it.
 */
#include "engine/physics/simulation/proximity.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <cmath>

namespace {

/// A face within about 3.6 degrees of the contact normal is taken for the surface of contact.
constexpr float kFaceAlignment = 0.998f;
constexpr float kOnSurface = 1e-3f;

Gap Flipped(const Gap& gap) {
    return {gap.onB, gap.onA, -gap.normal, gap.distance};
}

/// Measured between the shapes less their rounding; nothing when even those cores overlap.
std::optional<Gap> ShallowGap(const Placed& a, const Placed& b) {
    btGjkEpaSolver2::sResults found;
    // A vector times a matrix is turned by the transpose, which brings the guess into A's space,
    // where the solver works.
    const btVector3 guess = (a.pose.getOrigin() - b.pose.getOrigin()) * a.pose.getBasis();
    if (!btGjkEpaSolver2::Distance(a.convex.Shape(), a.pose, b.convex.Shape(), b.pose, guess, found)) return {};
    if (found.distance < 2e-4f) return {};
    // The witnesses come back in world space but the normal in A's, so it alone is turned.
    const btVector3 normal = a.pose.getBasis() * found.normal;
    const float roundingA = a.convex.Shape()->getMargin();
    const float roundingB = b.convex.Shape()->getMargin();
    // Each point moves out by its margin toward the other shape. Cores 0.05 apart with margins of
    // 0.04 give -0.03, so a slight overlap is still measured here, without EPA.
    return Gap{found.witnesses[0] - normal * roundingA, found.witnesses[1] + normal * roundingB, normal,
               found.distance - roundingA - roundingB};
}

// If EPA fails or gives no usable normal, a gap is made up along the line between the origins, so
// the caller still gets a unit normal and a distance that agrees with the two points.
Gap DeepGap(const Placed& a, const Placed& b) {
    btVector3 apart = a.pose.getOrigin() - b.pose.getOrigin();
    // Origins that coincide give no direction to normalize, so up is taken.
    apart = apart.fuzzyZero() ? btVector3(0, 1, 0) : apart.normalized();
    btGjkEpaSolver2::sResults found;
    if (btGjkEpaSolver2::Penetration(a.convex.Shape(), a.pose, b.convex.Shape(), b.pose, apart, found) &&
        found.normal.length2() > 0.5f) {
        return {found.witnesses[0], found.witnesses[1], a.pose.getBasis() * found.normal.normalized(), found.distance};
    }
    const float depth = a.convex.Shape()->getMargin() + b.convex.Shape()->getMargin();
    return {a.pose.getOrigin(), a.pose.getOrigin() + apart * depth, apart, -depth};
}

/// Keeps what lies on the side of the plane through `origin` to which `inward` points.
void Clip(Outline& outline, const btVector3& origin, const btVector3& inward) {
    // The length of `inward` does not matter: heights are only compared with zero and divided by
    // each other.
    std::array<float, Outline::kCapacity> heights;
    bool whole = true;
    for (int i = 0; i < outline.count; ++i) {
        heights[i] = (outline.points[i] - origin).dot(inward);
        whole = whole && heights[i] >= 0;
    }
    if (whole) return;

    Outline kept;
    for (int i = 0; i < outline.count; ++i) {
        const int next = (i + 1) % outline.count;
        // Two points make one edge and not a loop; the way back would add the same crossing twice.
        const bool wayBack = outline.count == 2 && i == 1;
        if (heights[i] >= 0) kept.Add(outline.points[i]);
        if (!wayBack && (heights[i] >= 0) != (heights[next] >= 0)) {
            // Heights of 3 and -1 cross at 3 / (3 + 1) = 0.75 of the way. One is negative and the
            // other is not, so the divisor is never zero.
            kept.Add(outline.points[i].lerp(outline.points[next], heights[i] / (heights[i] - heights[next])));
        }
    }
    outline = kept;
}

// Cuts the outline to the column that stands on `frame` along `normal`. A frame of two points has
// no sides and only cuts off what lies beyond its ends.
void ClipTo(Outline& outline, const Outline& frame, const btVector3& normal) {
    if (frame.count == 2) {
        Clip(outline, frame.points[0], frame.points[1] - frame.points[0]);
        Clip(outline, frame.points[1], frame.points[0] - frame.points[1]);
        return;
    }
    const btVector3 middle = frame.Middle();
    for (int i = 0; i < frame.count; ++i) {
        const btVector3& corner = frame.points[i];
        const btVector3 across = normal.cross(frame.points[(i + 1) % frame.count] - corner);
        // The middle tells which way is in, so the corners may run round in either direction.
        Clip(outline, corner, across.dot(middle - corner) < 0 ? -across : across);
    }
}

/// A low corner and the three points that span the most area with it. Going by depth alone would let rounding pick
/// other points in every step, and set a stack rocking.
void KeepFour(Outline& outline, const btVector3& normal) {
    // Being 0.01 lower counts as much as being 0.1 farther from the middle.
    constexpr float kWeightOfDepth = 10;
    if (outline.count <= Patch::kCapacity) return;
    // Returns a copy, so the chosen points survive when the outline is refilled below.
    const auto best = [&](auto score) { return *std::ranges::max_element(outline.All(), {}, score); };
    const btVector3 middle = outline.Middle();
    const btVector3 lowest =
        best([&](const btVector3& point) { return point.distance(middle) - kWeightOfDepth * point.dot(normal); });
    const btVector3 opposite = best([&](const btVector3& point) { return point.distance2(lowest); });
    const btVector3 across = normal.cross(opposite - lowest);
    const btVector3 left = best([&](const btVector3& point) { return point.dot(across); });
    const btVector3 right = best([&](const btVector3& point) { return -point.dot(across); });
    outline.count = 0;
    for (const btVector3& point : {lowest, opposite, left, right}) outline.Add(point);
}

/// The points of A's `outline` that stand over B's `base`, which lies in the plane through `origin`.
Patch PatchOver(Outline outline, const Outline& base, const btVector3& origin, const btVector3& normal, float reach) {
    // A lone point is kept even when it stands beside the base.
    if (outline.count > 1) ClipTo(outline, base, normal);
    Outline near;
    for (const btVector3& point : outline.All()) {
        if ((point - origin).dot(normal) <= reach) near.Add(point);
    }
    KeepFour(near, normal);

    Patch patch;
    for (const btVector3& point : near.All()) {
        const float distance = (point - origin).dot(normal);
        patch.gaps[patch.count++] = {point, point - normal * distance, normal, distance};
    }
    return patch;
}

bool AreParallelEdges(const Outline& a, const Outline& b) {
    if (a.count != 2 || b.count != 2) return false;
    const btVector3 alongA = a.points[1] - a.points[0];
    const btVector3 alongB = b.points[1] - b.points[0];
    return std::abs(alongA.dot(alongB)) > 0.9995f * alongA.length() * alongB.length();
}

/// How well a feature would serve as the base of a patch whose normal leaves it along `normal`; 0 for not at all.
float FitnessAsBase(const Feature& feature, const btVector3& normal) {
    // An outline without a flat face ranks below an aligned face, which scores above 0.998.
    if (!feature.faceNormal) return feature.outline.count > 2 ? 0.5f : 0.0f;
    const float alignment = feature.faceNormal->dot(normal);
    return alignment > kFaceAlignment ? alignment : 0.0f;
}

Patch PatchOnB(const Placed& a, const Feature& featureA, const Feature& featureB, const Gap& gap, float reach) {
    if (!featureB.faceNormal) return PatchOver(featureA.outline, featureB.outline, gap.onB, gap.normal, reach);
    // The face's own normal replaces the gap's, which may lean a few degrees from it, so A is
    // asked again for what faces that way.
    const btVector3& normal = *featureB.faceNormal;
    const Outline facing = a.convex.FeatureToward(a.pose, -normal).outline;
    Patch patch = PatchOver(facing, featureB.outline, featureB.outline.points[0], normal, reach);
    patch.onFace = patch.count > 0;
    return patch;
}

/// The stretch of a ray inside a box about the origin, and the face by which it comes in.
struct Crossing {
    float enter = -BT_LARGE_FLOAT;
    float leave = BT_LARGE_FLOAT;
    btVector3 normal{0, 0, 0};
};

// The ray is inside from its latest entry over the three axes to its earliest exit. With a half
// size of 1, an origin of 5 and a direction of -1, it enters at 4 and leaves at 6. `enter` is
// negative for a ray that starts inside.
std::optional<Crossing> CrossBox(const btVector3& halfSize, const btVector3& origin, const btVector3& direction) {
    Crossing crossing;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-7f) {
            if (std::abs(origin[axis]) > halfSize[axis]) return {};
            continue;
        }
        const float side = direction[axis] > 0 ? -1.0f : 1.0f;
        const float enter = (side * halfSize[axis] - origin[axis]) / direction[axis];
        crossing.leave = std::min(crossing.leave, (-side * halfSize[axis] - origin[axis]) / direction[axis]);
        if (enter > crossing.enter) {
            crossing.enter = enter;
            crossing.normal = btMatrix3x3::getIdentity()[axis] * side;
        }
    }
    if (crossing.enter > crossing.leave || crossing.leave < 0) return {};
    return crossing;
}

}  // namespace

Travel Travel::Between(const btTransform& from, const btTransform& to) {
    Travel travel{from, to.getOrigin() - from.getOrigin()};
    if (from.getBasis() == to.getBasis()) return travel;
    btQuaternion turn = to.getRotation() * from.getRotation().inverse();
    // Both signs stand for the same rotation; a positive w takes the shorter way, 10 degrees and
    // not 350.
    if (turn.w() < 0) turn = -turn;
    const btVector3 axis(turn.x(), turn.y(), turn.z());
    const float sine = axis.length();
    // The vector part is as long as the sine of half the angle: 0.7071 with a w of 0.7071 gives
    // 0.785, doubled to 1.571, a quarter turn.
    if (sine > 1e-6f) travel.turn = axis * (2 * std::atan2(sine, turn.w()) / sine);
    return travel;
}

btTransform Travel::At(float share) const {
    btTransform pose(from.getBasis(), from.getOrigin() + shift * share);
    const float angle = turn.length();
    if (angle * share > 1e-7f) {
        // The axis is a world axis, so the turn goes on the left. Normalizing keeps rounding
        // errors from piling up over the steps.
        pose.setRotation((btQuaternion(turn / angle, angle * share) * from.getRotation()).normalized());
    }
    return pose;
}

Gap GapBetween(const Placed& a, const Placed& b) {
    // The queries work in the first shape's space, which keeps more digits when that is the small one.
    if (a.convex.Reach() > b.convex.Reach()) return Flipped(GapBetween(b, a));
    const std::optional<Gap> gap = ShallowGap(a, b);
    return gap ? *gap : DeepGap(a, b);
}

// No gap means that the cores overlap, which is within any distance. Only the distance is read, so
// the swap needs no flip.
bool AreWithin(const Placed& a, const Placed& b, float distance) {
    const std::optional<Gap> gap = a.convex.Reach() > b.convex.Reach() ? ShallowGap(b, a) : ShallowGap(a, b);
    return !gap || gap->distance <= distance;
}

// Advances by the time the gap needs at its fastest possible closing, then measures again: with 1
// left and a closing of 4 per step, the share grows by 0.25. A start that is near enough comes
// back with share 0.
std::optional<Meeting> FirstMeeting(const Convex& a, const Travel& travelA, const Convex& b, const Travel& travelB,
                                    const Gap& start, float distance) {
    constexpr float kLeastAdvance = 0.04f;
    constexpr float kNearEnough = 0.002f;
    const float byTurning =
        a.SweptByTurn(travelA.from.getBasis(), travelA.turn) + b.SweptByTurn(travelB.from.getBasis(), travelB.turn);
    Meeting meeting{0, start};
    while (meeting.gap.distance > distance + kNearEnough) {
        const float closing = (travelB.shift - travelA.shift).dot(meeting.gap.normal) + byTurning;
        const float left = meeting.gap.distance - distance;
        // Shapes that part, or cannot close the rest in the time left, do not meet. The negated
        // test also ends the search on NaN.
        if (!(closing * (1 - meeting.share) >= left)) return {};
        // The least advance limits the search to about 25 rounds, at the price that the meeting
        // may lie slightly past `distance`.
        meeting.share = std::min(1.0f, meeting.share + std::max(left / closing, kLeastAdvance));
        meeting.gap = GapBetween({a, travelA.At(meeting.share)}, {b, travelB.At(meeting.share)});
    }
    return meeting;
}

// The better aligned feature becomes the base; if that is A's, the work is done with the shapes
// swapped and the gaps flipped back. With no base and no parallel edges the patch stays empty
// until the gap itself is added at the end.
Patch PatchAround(const Placed& a, const Placed& b, const Gap& gap, float reach) {
    const Feature featureA = a.convex.FeatureToward(a.pose, -gap.normal);
    const Feature featureB = b.convex.FeatureToward(b.pose, gap.normal);
    const float fitnessA = FitnessAsBase(featureA, -gap.normal);
    const float fitnessB = FitnessAsBase(featureB, gap.normal);

    // Of two faces that fit alike the larger shape's is taken, which is the floor's and not the crate's.
    const float preferB = b.convex.Reach() >= a.convex.Reach() ? 1.001f : 0.999f;
    Patch patch;
    if (fitnessA > fitnessB * preferB) {
        patch = PatchOnB(b, featureB, featureA, Flipped(gap), reach);
        for (int i = 0; i < patch.count; ++i) patch.gaps[i] = Flipped(patch.gaps[i]);
    } else if (fitnessB > 0 || AreParallelEdges(featureA.outline, featureB.outline)) {
        patch = PatchOnB(a, featureA, featureB, gap, reach);
    }

    // An outline can miss the very tip of a rounded hull.
    float least = BT_LARGE_FLOAT;
    for (int i = 0; i < patch.count; ++i) least = std::min(least, patch.gaps[i].distance);
    if (least > gap.distance + 0.005f) {
        // A full patch gives up its last point for the gap.
        patch.count = std::min(patch.count + 1, Patch::kCapacity);
        patch.gaps[patch.count - 1] = gap;
    }
    return patch;
}

// For a box the crossing is the answer. For other shapes it only bounds the search, in which a
// point moves along the ray until it is on the surface.
std::optional<RayMeeting> CastRay(const Placed& target, const btVector3& origin, const btVector3& direction,
                                  float length) {
    const btMatrix3x3& basis = target.pose.getBasis();
    const auto crossing = CrossBox(target.convex.HalfSize(), target.pose.invXform(origin), direction * basis);
    if (!crossing || crossing->enter > length) return {};
    if (target.convex.GetKind() == Convex::Kind::Box) {
        if (crossing->enter <= kOnSurface) return {};
        return RayMeeting{crossing->enter, basis * crossing->normal};
    }

    static const Convex tip = Convex::Sphere(0);
    constexpr int kMostAdvances = 24;
    float distance = std::max(0.0f, crossing->enter - 0.1f);
    for (int advance = 0; advance < kMostAdvances && distance <= std::min(length, crossing->leave); ++advance) {
        const Placed probe{tip, btTransform(btMatrix3x3::getIdentity(), origin + direction * distance)};
        const std::optional<Gap> gap = ShallowGap(probe, target);
        const float height = gap ? gap->distance + tip.Reach() : 0.0f;
        if (height <= kOnSurface) {
            // Later advances are positive, so a distance of 0 means that the ray started in or on
            // the shape.
            if (distance == 0) return {};
            return RayMeeting{distance, gap ? gap->normal : -direction};
        }
        const float closing = -direction.dot(gap->normal);
        if (closing <= 0) return {};
        // A convex shape lies behind the plane through its nearest point, so the ray is free up to
        // there: a height of 1 that closes at 0.5 per unit allows an advance of 2.
        distance += height / closing;
    }
    return {};
}
