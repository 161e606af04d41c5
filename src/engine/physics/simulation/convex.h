#pragma once

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>

#include <array>
#include <memory>
#include <optional>
#include <span>

/// A few points in order around a convex outline. One or two points stand for a corner or an edge.
struct Outline {
    static constexpr int kCapacity = 24;

    std::array<btVector3, kCapacity> points;
    int count = 0;

    void Add(const btVector3& point) {
        if (count < kCapacity) points[count++] = point;
    }
    btVector3 Middle() const {
        btVector3 sum(0, 0, 0);
        for (const btVector3& point : All()) sum += point;
        return sum / static_cast<float>(count);
    }
    std::span<btVector3> All() { return {points.data(), static_cast<size_t>(count)}; }
    std::span<const btVector3> All() const { return {points.data(), static_cast<size_t>(count)}; }
};

/// The part of a shape that would meet a plane pressed against it.
struct Feature {
    Outline outline;
    std::optional<btVector3> faceNormal;  ///< Set when the outline is a truly flat face.
};

/// A convex solid centred on its own origin, with any scale already applied. Round shapes stand along y.
class Convex {
public:
    enum class Kind { Box, Sphere, Capsule, Cylinder, Hull };

    static Convex Box(const btVector3& halfSize);
    static Convex Sphere(float radius);
    static Convex Capsule(float radius, float halfHeight);
    static Convex Cylinder(float radius, float halfHeight);
    /// The points' bounds must be centred on the origin.
    static Convex Hull(std::span<const btVector3> points);

    Kind GetKind() const { return _kind; }
    btConvexInternalShape* Shape() const { return _shape.get(); }
    const btVector3& HalfSize() const { return _halfSize; }
    /// Radius of the sphere about the origin that holds the shape.
    float Reach() const { return _kind == Kind::Sphere ? _halfSize.x() : _halfSize.length(); }
    float Volume() const;
    /// Radius on which the shape rolls; 0 for one that does not.
    float RollingRadius() const { return _kind == Kind::Box || _kind == Kind::Hull ? 0.0f : _halfSize.x(); }
    /// Half the size of the axis-aligned box that holds the shape when turned by `basis`.
    btVector3 HalfBounds(const btMatrix3x3& basis) const;
    /// The most that turning by `turn` (world axis times angle) can move the surface outward.
    float SweptByTurn(const btMatrix3x3& basis, const btVector3& turn) const;
    Feature FeatureToward(const btTransform& pose, const btVector3& direction) const;

private:
    Convex(Kind kind, const btVector3& halfSize, std::unique_ptr<btConvexInternalShape> shape);

    Feature BoxFeature(const btVector3& direction) const;
    Feature CylinderFeature(const btVector3& direction) const;
    Feature HullFeature(const btVector3& direction) const;

    Kind _kind;
    btVector3 _halfSize;
    std::unique_ptr<btConvexInternalShape> _shape;
};
