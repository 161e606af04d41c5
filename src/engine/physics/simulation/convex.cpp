/*
 * Wraps Bullet's convex shapes as solids centred on their origin and answers geometric queries
 * about them. Each factory clamps the half size before building the Bullet shape, and the queries
 * then work mostly from the kind and that half size; only the hull's feature reads corners back
 * from Bullet. FeatureToward takes a world direction, lets a helper work in the shape's own space
 * and carries the result back to the world.
 */
#include "engine/physics/simulation/convex.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace {

/// Nothing is thinner than twice this, so a zero scale still gives a sound shape.
constexpr float kLeastHalfSize = 0.005f;
/// Edges are rounded by this much: shapes that sink in by less are told apart by the cheap distance query.
constexpr float kRounding = 0.04f;
/// A hull's corners within this depth of its outermost one count as one feature.
constexpr float kHullFeatureDepth = 0.06f;

// Taking absolute values first lets a mirrored (negative) scale pass as its positive twin.
btVector3 Thickened(btVector3 halfSize) {
    halfSize = halfSize.absolute();
    halfSize.setMax({kLeastHalfSize, kLeastHalfSize, kLeastHalfSize});
    return halfSize;
}

// Tied to the thinnest side so that the rounding cannot use up the shape: a half size of 0.05 gets
// 0.02, and from 0.1 upward the full 0.04 applies.
float RoundingFor(const btVector3& halfSize) {
    return std::min(kRounding, 0.4f * halfSize[halfSize.minAxis()]);
}

}  // namespace

Convex::Convex(Kind kind, const btVector3& halfSize, std::unique_ptr<btConvexInternalShape> shape)
    : _kind(kind), _halfSize(halfSize), _shape(std::move(shape)) {}

Convex Convex::Box(const btVector3& halfSize) {
    const btVector3 half = Thickened(halfSize);
    auto shape = std::make_unique<btBoxShape>(half);
    // Bullet takes a box's margin out of its inner size, so the outer size stays as given.
    shape->setMargin(RoundingFor(half));
    return {Kind::Box, half, std::move(shape)};
}

Convex Convex::Sphere(float radius) {
    const btVector3 half = Thickened({radius, radius, radius});
    return {Kind::Sphere, half, std::make_unique<btSphereShape>(half.x())};
}

Convex Convex::Capsule(float radius, float halfHeight) {
    const btVector3 half = Thickened({radius, halfHeight, radius});
    // The half height includes the caps, so without a straight part only a ball is left. With
    // radius 0.5 and half height 1, the straight part below is 1 long.
    if (half.y() <= half.x()) return Sphere(radius);
    return {Kind::Capsule, half, std::make_unique<btCapsuleShape>(half.x(), 2 * (half.y() - half.x()))};
}

Convex Convex::Cylinder(float radius, float halfHeight) {
    const btVector3 half = Thickened({radius, halfHeight, radius});
    auto shape = std::make_unique<btCylinderShape>(half);
    shape->setMargin(RoundingFor(half));
    return {Kind::Cylinder, half, std::move(shape)};
}

Convex Convex::Hull(std::span<const btVector3> points) {
    btVector3 half(0, 0, 0);
    // Takes the farthest reach from the origin on each axis, which equals half the bounds only for
    // centred points.
    for (const btVector3& point : points) half.setMax(point.absolute());
    half = Thickened(half);
    // Fewer than four points enclose no volume. Later code also relies on a hull having at least
    // one corner.
    if (points.size() < 4) return Box(half);

    // Bullet adds the rounding outside a hull, so the points give way by as much.
    const float rounding = 0.5f * RoundingFor(half);
    // With a half size of 1 and a rounding of 0.02 the factor is 0.98, and the margin brings the
    // outermost point back to 1.
    const btVector3 shrink = (half - btVector3(rounding, rounding, rounding)) / half;
    auto shape = std::make_unique<btConvexHullShape>();
    shape->setMargin(rounding);
    // Passing false puts off the bounds, which are then worked out once after the last point.
    for (const btVector3& point : points) shape->addPoint(point * shrink, false);
    shape->recalcLocalAabb();
    return {Kind::Hull, half, std::move(shape)};
}

float Convex::Volume() const {
    const float box = 8 * _halfSize.x() * _halfSize.y() * _halfSize.z();
    switch (_kind) {
        case Kind::Box: return box;
        case Kind::Cylinder: return box * SIMD_PI / 4;
        case Kind::Sphere:
        // For a sphere the bracket is 2/3, giving the usual 4/3 pi r³. A capsule of radius 0.5 and
        // half height 1 gives about 1.31.
        case Kind::Capsule: return box * SIMD_PI / 4 * (1 - _halfSize.x() / (3 * _halfSize.y()));
        case Kind::Hull: break;
    }
    // A hull is merely estimated, at half its box.
    return box / 2;
}

btVector3 Convex::HalfBounds(const btMatrix3x3& basis) const {
    const float radius = _halfSize.x();
    // The shape's own y axis as seen in the world, which is all the round kinds need.
    const btVector3 axis = basis.getColumn(1).absolute();
    switch (_kind) {
        case Kind::Sphere: return _halfSize;
        case Kind::Capsule: return axis * (_halfSize.y() - radius) + btVector3(radius, radius, radius);
        case Kind::Cylinder: {
            // A disc reaches less far along a world axis the more it faces it. The clamp keeps a
            // rounding error from putting a negative number under the root.
            const auto across = [](float along) { return std::sqrt(std::max(0.0f, 1 - along * along)); };
            return axis * _halfSize.y() + radius * btVector3(across(axis.x()), across(axis.y()), across(axis.z()));
        }
        case Kind::Box:
        case Kind::Hull: break;
    }
    // Exact for a box; a hull gets the bounds of its box, which may be loose.
    return basis.absolute() * _halfSize;
}

float Convex::SweptByTurn(const btMatrix3x3& basis, const btVector3& turn) const {
    if (_kind == Kind::Sphere) return 0;
    const bool round = RollingRadius() > 0;
    // Turning a round shape about its own axis moves no surface, and the cross product drops that
    // part of the turn.
    return Reach() * (round ? turn.cross(basis.getColumn(1)) : turn).length();
}

Feature Convex::FeatureToward(const btTransform& pose, const btVector3& direction) const {
    // A vector times a matrix applies the transpose, which here turns world into local. The
    // direction must have unit length, since the helpers scale it by radius or margin.
    const btVector3 local = direction * pose.getBasis();
    Feature feature;
    switch (_kind) {
        case Kind::Box: feature = BoxFeature(local); break;
        case Kind::Cylinder: feature = CylinderFeature(local); break;
        case Kind::Hull: feature = HullFeature(local); break;
        case Kind::Sphere: feature.outline.Add(local * _halfSize.x()); break;
        case Kind::Capsule: {
            const btVector3 end(0, _halfSize.y() - _halfSize.x(), 0);
            feature.outline.Add(local * _halfSize.x() + end);
            feature.outline.Add(local * _halfSize.x() - end);
            break;
        }
    }
    for (btVector3& point : feature.outline.All()) point = pose * point;
    if (feature.faceNormal) feature.faceNormal = pose.getBasis() * *feature.faceNormal;
    return feature;
}

Feature Convex::BoxFeature(const btVector3& direction) const {
    const auto unit = [](int axis) { return btMatrix3x3::getIdentity()[axis % 3]; };
    const int axis = direction.closestAxis();
    const btVector3 normal = direction[axis] < 0 ? -unit(axis) : unit(axis);
    const btVector3 side = unit(axis + 1);
    const btVector3 up = unit(axis + 2);

    Feature feature;
    feature.faceNormal = normal;
    // Neighbours differ in one sign only, so the corners run around the face in order.
    for (const btVector3& corner : {side + up, up - side, -side - up, side - up}) {
        feature.outline.Add((normal + corner) * _halfSize);
    }
    return feature;
}

Feature Convex::CylinderFeature(const btVector3& direction) const {
    const btVector3 outward(direction.x(), 0, direction.z());
    // A level cap keeps its points where they are, so that each keeps its load from step to step.
    const btVector3 rim = _halfSize.x() * (outward.length() > 0.02f ? outward.normalized() : btVector3(1, 0, 0));
    const btVector3 normal(0, direction.y() < 0 ? -1 : 1, 0);
    const btVector3 cap = normal * _halfSize.y();

    Feature feature;
    // Beyond 45 degrees from the axis the side is what faces the plane: a line of two points, with
    // no face normal.
    if (std::abs(direction.y()) < SIMDSQRT12) {
        feature.outline.Add(rim + cap);
        feature.outline.Add(rim - cap);
        return feature;
    }
    feature.faceNormal = normal;
    // As long as the rim vector and a quarter turn from it, so the loop places eight points 45
    // degrees apart, the second pass continuing where the first ends.
    const btVector3 next = normal.cross(rim);
    for (const float half : {1.0f, -1.0f}) {
        for (const btVector3& point : {rim, (rim + next) * SIMDSQRT12, next, (next - rim) * SIMDSQRT12}) {
            feature.outline.Add(cap + point * half);
        }
    }
    return feature;
}

Feature Convex::HullFeature(const btVector3& direction) const {
    const auto& hull = static_cast<const btConvexHullShape&>(*_shape);
    const std::span<const btVector3> corners(hull.getUnscaledPoints(), hull.getNumPoints());
    float outermost = -BT_LARGE_FLOAT;
    for (const btVector3& corner : corners) outermost = std::max(outermost, corner.dot(direction));

    // Taking the extreme corner in each of eight directions gives a convex outline that is already in order.
    btVector3 side;
    btVector3 up;
    btPlaneSpace1(direction, side, up);
    // The diagonals are longer than the rest, which is harmless because lengths are compared only
    // within one way.
    const std::array<btVector3, 8> ways = {side, side + up, up, up - side, -side, -side - up, -up, side - up};
    std::array<const btVector3*, 8> extremes{};
    const btVector3* deepest = &corners.front();
    for (const btVector3& corner : corners) {
        const float height = corner.dot(direction);
        if (height < outermost - kHullFeatureDepth) continue;
        if (height >= outermost) deepest = &corner;
        for (size_t i = 0; i < ways.size(); ++i) {
            if (!extremes[i] || corner.dot(ways[i]) > extremes[i]->dot(ways[i])) extremes[i] = &corner;
        }
    }

    Feature feature;
    const btVector3 rounding = direction * hull.getMargin();
    for (size_t i = 0; i < extremes.size(); ++i) {
        // Neighbouring ways often pick the same corner, which is added once; the remainder makes
        // the last compare with the first.
        if (extremes[i] != extremes[(i + 1) % extremes.size()]) feature.outline.Add(*extremes[i] + rounding);
    }
    // When all eight ways agree on one corner, no neighbours differ and the loop adds nothing.
    if (feature.outline.count == 0) feature.outline.Add(*deepest + rounding);
    return feature;
}
