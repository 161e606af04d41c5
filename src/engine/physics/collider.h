#pragma once

#include "engine/scene/component.h"

struct ColliderRecord;
struct FittedShape;

/// Where a ray meets a collider.
struct RayHit {
    /// The collider's own object.
    Ref<SceneObject> object;
    Ref<Collider> collider;
    Ref<RigidBody> body;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

/// The local axis along which a capsule or a cylinder lies.
enum class ColliderAxis { X, Y, Z };

/// A shape that blocks, or as a trigger only reports. It belongs to the nearest body on its object or above; with no
/// body it is scenery, which still pushes and carries when a tween moves it. Sizes are local and scale with the object.
class Collider : public Component {
public:
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    Vec3 Centre() const { return _centre; }
    void SetCentre(Vec3 centre);
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    float Bounce() const { return _bounce; }
    void SetBounce(float bounce);
    /// Back to the friction and bounce that a collider has by default.
    void ResetSurface();
    /// Rays from the camera pass through it.
    bool ShotsPass() const { return _shotsPass; }
    void SetShotsPass(bool pass) { _shotsPass = pass; }
    /// Nothing but rays from the camera meets it: it makes a small thing easy to hit.
    bool IsTapOnly() const { return _tapOnly; }

    /// The nearest body on its object or above.
    Ref<RigidBody> Body() const;
    /// Also right for a collider that is off or hidden.
    virtual Bounds WorldBounds() const;
    /// Where a ray meets a collider: how far along it, and the surface's normal there.
    struct Meeting {
        float distance = 0;
        Vec3 normal{};
    };
    /// Against this collider alone, on or off. The direction has length 1.
    std::optional<RayHit> Cast(const Ray& ray, float length) const;
    /// The same without the hit's objects, which are worth looking up only for a hit that counts.
    virtual std::optional<Meeting> Meet(const Ray& ray, float length) const;
    /// The hit that a meeting of the ray with this collider makes.
    RayHit HitAt(const Ray& ray, const Meeting& meeting) const;

protected:
    static constexpr float kUsualFriction = 0.6f;

    void Enabled() override;
    void Disabled() override;
    /// To be called when the size changes.
    void Reshape();

private:
    friend class PhysicsWorld;
    friend struct ColliderRecord;

    /// Its shape on an object of that scale.
    virtual FittedShape Fit(Vec3 scale) const = 0;
    /// False for one that only rays meet.
    virtual bool MakesContacts() const { return !_tapOnly; }
    ColliderRecord& Record() const;

    Vec3 _centre{};
    bool _trigger = false;
    float _friction = kUsualFriction;
    float _bounce = 0;
    bool _shotsPass = false;
    bool _tapOnly = false;
    FIELDS(_centre, _trigger, _friction, _bounce, _shotsPass, _tapOnly)
    CALLS(SetTrigger)

    mutable std::shared_ptr<ColliderRecord> _record;
};

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

private:
    FittedShape Fit(Vec3 scale) const override;

    Vec3 _size{1};
    POSITIVE_FIELDS(_size)
};

/// Stays round: it takes its object's largest scale.
class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    FittedShape Fit(Vec3 scale) const override;

    float _radius = 0.5f;
    POSITIVE_FIELDS(_radius)
};

/// What capsules and cylinders share.
class RoundCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// From end to end, a capsule's caps included.
    float Height() const { return _height; }
    void SetHeight(float height);
    ColliderAxis Axis() const { return _axis; }
    void SetAxis(ColliderAxis axis);

private:
    float _radius = 0.5f;
    float _height = 1;
    ColliderAxis _axis = ColliderAxis::Y;
    POSITIVE_FIELDS(_radius, _height)
    FIELDS(_axis)
};

class CapsuleCollider final : public RoundCollider {
    FittedShape Fit(Vec3 scale) const override;
};

class CylinderCollider final : public RoundCollider {
    FittedShape Fit(Vec3 scale) const override;
};

/// The convex hull of some points or, with none given, of the model on its object.
class HullCollider final : public Collider {
public:
    void SetPoints(std::vector<Vec3> points);

private:
    FittedShape Fit(Vec3 scale) const override;

    List<Vec3> _points;
    FIELDS(_points)

    /// The few outermost points, worked out once.
    mutable std::vector<Vec3> _corners;
};
