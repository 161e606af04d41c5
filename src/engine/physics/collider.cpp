/*
 * Turns the settings of colliders into the solids that the simulation and the ray queries use. A
 * setter that alters size or centre marks the collider's record as stale, and the record's next
 * refresh calls the type's `Fit` to make a solid at the object's current scale. Bounds and ray
 * tests refresh the record first, so they see the scene as it is now, not as it was at the last
 * step. Enabling or disabling a collider adds it to the run's `PhysicsWorld` or takes it out.
 */
#include "engine/physics/collider.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/visual/mesh_renderer.h"

namespace {

/// Every distance query walks all of a hull's corners, so a model's are thinned out to about this many.
constexpr size_t kMostCorners = 48;

// The solid is made along Y, and the turn picked by `along` lays it along the collider's axis. It
// stays round by taking the larger of the two scales across. With radius 0.5, height 2, axis X and
// scale (3, 1, 2), the radius becomes 1 and the half height 3.
FittedShape FitRound(const RoundCollider& collider, Vec3 scale, Convex (*make)(float radius, float halfHeight)) {
    const int along = static_cast<int>(collider.Axis());
    scale = glm::abs(scale);
    const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    static const std::array turns{btMatrix3x3(0, 1, 0, -1, 0, 0, 0, 0, 1), btMatrix3x3::getIdentity(),
                                  btMatrix3x3(1, 0, 0, 0, 0, -1, 0, 1, 0)};
    return {make(collider.Radius() * across, collider.Height() * scale[along] / 2), turns[along]};
}

Bounds BoundsOf(std::span<const Vec3> points) {
    // Without this, `front` would be called on an empty span.
    if (points.empty()) return {};
    Bounds bounds{points.front(), points.front()};
    for (const Vec3& point : points) bounds.Include(point);
    return bounds;
}

std::vector<Vec3> Distinct(std::vector<Vec3> points) {
    // Sorting brings equal points together, as `unique` drops repeats only among neighbours.
    std::ranges::sort(points, {}, [](Vec3 point) { return std::tuple(point.x, point.y, point.z); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

/// The points that lie farthest out along directions spread evenly over their bounds.
std::vector<Vec3> Outermost(std::vector<Vec3> points) {
    points = Distinct(std::move(points));
    if (points.size() <= kMostCorners) return points;

    // Directions are divided by this, so that a long model's length does not outweigh its other
    // sides. The floor keeps a flat model, with no size along one axis, from causing a division by
    // zero.
    const Vec3 size = glm::max(BoundsOf(points).Size(), Vec3(1e-3f));
    std::vector<Vec3> corners;
    const auto addFarthest = [&](Vec3 direction) {
        corners.push_back(*std::ranges::max_element(points, {}, [&](Vec3 p) { return glm::dot(p, direction / size); }));
    };
    // Directions just off each axis find the rim of a flat side, on which the hull will stand.
    for (int axis = 0; axis < 3; ++axis) {
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of `corner` choose the signs: 5 gives (1, -1, 1). For axis 0 that
            // becomes (50, -1, 1), nearly along X but tilted towards one corner of that side.
            Vec3 direction(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            // The plain diagonals are the same for all three axes, so one pass adds them.
            if (axis == 0) addFarthest(direction);
            direction[axis] *= 50;
            addFarthest(direction);
        }
    }
    constexpr float kGoldenAngle = 2.399963f;
    for (size_t i = 0; i < kMostCorners; ++i) {
        // Equal steps in height cut a sphere into bands of equal area, so the directions do not
        // crowd at the poles. They run from about -0.98 to 0.98.
        const float height = (2 * static_cast<float>(i) + 1) / kMostCorners - 1;
        const float radius = std::sqrt(1 - height * height);
        const float angle = kGoldenAngle * static_cast<float>(i);
        addFarthest({radius * std::cos(angle), height, radius * std::sin(angle)});
    }
    // One point may win in several directions. With 32 directions from the loop above and 48 from
    // this one, at most 80 corners remain.
    return Distinct(std::move(corners));
}

std::vector<Vec3> ModelPoints(const SceneObject& object) {
    std::vector<Vec3> points;
    const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
    if (renderer) {
        for (const auto& vertex : renderer->GetModel().GetMesh().vertices) points.push_back(vertex.position);
    }
    if (points.empty()) Log::Error("{}: a HullCollider needs points or a model on its own object", object.Path());
    return points;
}

}  // namespace

REGISTER_COMPONENT(BoxCollider)
REGISTER_COMPONENT(SphereCollider)
REGISTER_COMPONENT(CapsuleCollider)
REGISTER_COMPONENT(CylinderCollider)
REGISTER_COMPONENT(HullCollider)

void Collider::SetTrigger(bool trigger) {
    // Needs no `Reshape`, because the record compares this setting with its shape's at each
    // `Sync`.
    _trigger = trigger;
}

void Collider::SetCentre(Vec3 centre) {
    _centre = centre;
    // The record keeps a copy of the centre, which it renews only when it fits the shape again.
    Reshape();
}

void Collider::SetFriction(float friction) {
    _friction = friction;
}

void Collider::SetBounce(float bounce) {
    _bounce = bounce;
}

void Collider::ResetSurface() {
    _friction = kUsualFriction;
    _bounce = 0;
}

Ref<RigidBody> Collider::Body() const {
    return Object()->GetInParents<RigidBody>();
}

Bounds Collider::WorldBounds() const {
    ColliderRecord& record = Record();
    record.Refresh();
    const Vec3 centre = FromBullet(record.placement.getOrigin());
    // Half the size of the upright box around the solid as it is turned in the world.
    const Vec3 half = FromBullet(record.shape.convex->HalfBounds(record.placement.getBasis()));
    return {centre - half, centre + half};
}

std::optional<RayHit> Collider::Cast(const Ray& ray, float length) const {
    const std::optional<Meeting> meeting = Meet(ray, length);
    if (!meeting) return std::nullopt;
    return HitAt(ray, *meeting);
}

std::optional<Collider::Meeting> Collider::Meet(const Ray& ray, float length) const {
    ColliderRecord& record = Record();
    // Must come before the cast: a new record has no solid until its first refresh.
    record.Refresh();
    const auto meeting = CastRay(record.AsPlaced(), ToBullet(ray.origin), ToBullet(ray.direction), length);
    if (!meeting) return std::nullopt;
    return Meeting{meeting->distance, FromBullet(meeting->normal)};
}

RayHit Collider::HitAt(const Ray& ray, const Meeting& meeting) const {
    return {Object(), this, Body(), ray.At(meeting.distance), meeting.normal, meeting.distance};
}

void Collider::Enabled() {
    PerRun<PhysicsWorld>().Add(*this);
}

void Collider::Disabled() {
    PerRun<PhysicsWorld>().Remove(*this);
}

void Collider::Reshape() {
    // With no record yet there is nothing to mark, since a new one starts out stale.
    if (_record) _record->MarkReshaped();
}

ColliderRecord& Collider::Record() const {
    // Made on first use, which may be a const query on a collider that was never enabled; hence
    // the cast.
    if (!_record) _record = std::make_shared<ColliderRecord>(const_cast<Collider&>(*this));
    return *_record;
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    Reshape();
}

FittedShape BoxCollider::Fit(Vec3 scale) const {
    return {Convex::Box(ToBullet(_size * scale / 2.0f))};
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

FittedShape SphereCollider::Fit(Vec3 scale) const {
    // Absolute values let a mirrored object keep a positive radius: 0.5 at scale (1, -3, 2) gives
    // 1.5.
    return {Convex::Sphere(_radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}))};
}

void RoundCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

void RoundCollider::SetHeight(float height) {
    _height = height;
    Reshape();
}

void RoundCollider::SetAxis(ColliderAxis axis) {
    _axis = axis;
    Reshape();
}

FittedShape CapsuleCollider::Fit(Vec3 scale) const {
    return FitRound(*this, scale, Convex::Capsule);
}

FittedShape CylinderCollider::Fit(Vec3 scale) const {
    return FitRound(*this, scale, Convex::Cylinder);
}

void HullCollider::SetPoints(std::vector<Vec3> points) {
    _points = std::move(points);
    // Otherwise `Fit` would go on using the corners of the old points.
    _corners.clear();
    Reshape();
}

FittedShape HullCollider::Fit(Vec3 scale) const {
    // Corners are kept unscaled, so a change of scale does not thin the points again.
    if (_corners.empty()) _corners = Outermost(_points.empty() ? ModelPoints(*Object()) : std::vector<Vec3>(_points));
    // With no points to be had, a single one stands in. It also fills the cache, so the error is
    // not logged again at each fit.
    if (_corners.empty()) _corners.emplace_back(0);
    const Vec3 centre = BoundsOf(_corners).Centre();
    std::vector<btVector3> points;
    points.reserve(_corners.size());
    // The hull is built around its own middle, and that middle is returned unscaled for the record
    // to take to the world. Corners from x = 2 to 4 at scale 3 give hull points from -3 to 3 and a
    // centre of 3.
    for (const Vec3& corner : _corners) points.push_back(ToBullet((corner - centre) * scale));
    return {Convex::Hull(points), btMatrix3x3::getIdentity(), centre};
}
