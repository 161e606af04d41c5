/*
 * Keeps a collider's solid in step with its object and passes changes on to the simulation.
 * `Refresh` may run at any time for a query, and refits or moves the solid only if the shape is
 * stale or the object has moved. `Sync` runs before a step, refreshes in turn, and marks the body
 * for weighing when the collider's part in it has changed.
 */
#include "engine/physics/collider_record.h"

#include "engine/physics/body_record.h"
#include "engine/physics/bullet_math.h"

namespace {

/// Smaller changes of scale or place are rounding, and no reason to make a shape or weigh a body anew.
constexpr float kNegligible = 2e-4f;

/// A rotation and a scale that come near the object's matrix, also where that mirrors or shears.
std::pair<btMatrix3x3, Vec3> BasisAndScale(const SceneObject& object) {
    const Mat4& matrix = object.WorldMatrix();
    const Vec3 x(matrix[0]);
    const Vec3 y(matrix[1]);
    const Vec3 z(matrix[2]);
    const Vec3 lengths(glm::length(x), glm::length(y), glm::length(z));
    const Vec3 normal = glm::cross(x, y);
    // X and Y are parallel or squashed to nothing, so they span no plane to build a rotation from.
    if (glm::length(normal) < 1e-10f) return {ToBullet(object.WorldPose()).getBasis(), lengths};

    const btVector3 right = ToBullet(x).normalized();
    const btVector3 forward = ToBullet(normal).normalized();
    // Y is squared up to X, which drops any shear. A mirroring goes into the sign of Z: scale (-1,
    // 1, 1) comes out as a half turn about Y with scale (1, 1, -1).
    return {btMatrix3x3(right, forward.cross(right), forward).transpose(),
            {lengths.x, lengths.y, glm::dot(normal, z) < 0 ? -lengths.z : lengths.z}};
}

bool Differ(const btTransform& a, const btTransform& b) {
    float most = a.getOrigin().distance(b.getOrigin());
    for (int row = 0; row < 3; ++row) most = std::max(most, a.getBasis()[row].distance(b.getBasis()[row]));
    return most > kNegligible;
}

}  // namespace

ColliderRecord::ColliderRecord(Collider& collider) : collider(collider), object(*collider.Object()) {
    shape.collider = &collider;
}

void ColliderRecord::Refresh() {
    if (!_stale && _placedMoves == object.MoveCount()) return;
    _placedMoves = object.MoveCount();
    auto [basis, scale] = BasisAndScale(object);
    // One script's division by zero must not spread through every body that touches its object.
    const bool sound = IsFinite(scale) && IsFinite(object.Position());
    if (!sound) scale = _scale;

    // Measured against the scale of the last fit, so that slow growth still adds up to a refit.
    if (_stale || glm::length(scale - _scale) > kNegligible * glm::length(_scale)) {
        FittedShape fitted = collider.Fit(scale);
        shape.convex = std::move(fitted.convex);
        _turn = fitted.turn;
        _centre = fitted.centre + collider._centre;
        _scale = scale;
        _stale = false;
        // Stays set until `Sync` takes it, as a query's refresh may already have cleared `_stale`.
        _refitted = true;
    }
    // If the object's numbers are not finite, the last sound placement stays.
    if (sound) placement = btTransform(basis * _turn, ToBullet(object.PointToWorld(_centre)));
}

void ColliderRecord::SetBody(BodyRecord* owner) {
    if (body == owner) return;
    // The old body loses this collider's share of the mass and the new one gains it, so both need
    // weighing.
    if (body) body->MarkUnweighed();
    if (owner) owner->MarkUnweighed();
    body = owner;
    shape.body = owner ? &owner->sim : nullptr;
    shape.jumped = shape.changed = true;
}

void ColliderRecord::Sync(uint64_t frame) {
    if (shape.layer != object.Layer() || shape.trigger != collider._trigger) {
        shape.layer = object.Layer();
        shape.trigger = collider._trigger;
        shape.changed = true;
        if (body) body->MarkUnweighed();
    }
    if (shape.friction != collider._friction && body) body->sim.Wake();
    shape.friction = std::max(0.0f, collider._friction);
    shape.bounce = collider._bounce;
    // Friction and bounce are copied above this return, so they get through even when nothing has
    // moved.
    if (!shape.changed && !_stale && !_refitted && _syncedMoves == object.MoveCount()) return;

    Refresh();
    shape.changed = true;
    // Keeps a jump that `SetBody` has asked for.
    shape.jumped = shape.jumped || _syncedJumps != object.JumpCount();
    _syncedMoves = object.MoveCount();
    _syncedJumps = object.JumpCount();
    const bool refitted = std::exchange(_refitted, false);

    shape.pose = placement;
    if (shape.jumped) {
        shape.guide.JumpTo(placement);
    } else {
        shape.guide.HeadFor(placement, frame);
    }
    // Comparing places relative to the body cancels its own motion: only a collider that shifts on
    // its body calls for weighing.
    if (shape.IsDynamic() && (refitted || Differ(onBody, body->ObjectPose().inverseTimes(placement)))) {
        body->MarkUnweighed();
    }
}
