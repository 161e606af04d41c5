#pragma once

#include "engine/scene/component.h"

struct BodyRecord;

/// How a push is measured. `Force` and `Acceleration` act for one step, the others at once.
enum class Push { Force, Impulse, Acceleration, VelocityChange };

/// World axes along and about which a body cannot move.
/// In data: the number, or one or more of x, y, z, turnX, turnY, turnZ, position, rotation, plane and all.
struct Freeze {
    static constexpr int None = 0;
    static constexpr int X = 2;
    static constexpr int Y = 4;
    static constexpr int Z = 8;
    static constexpr int TurnX = 16;
    static constexpr int TurnY = 32;
    static constexpr int TurnZ = 64;
    static constexpr int Position = X | Y | Z;
    static constexpr int Rotation = TurnX | TurnY | TurnZ;
    /// Keeps a body in the plane of the screen.
    static constexpr int Plane = Z | TurnX | TurnY;
    static constexpr int All = Position | Rotation;

    int flags = None;
};

void ReadField(const Data& data, Freeze& value, const Names&);

/// Hands its object over to the simulation. It owns the colliders on that object and below it, down to the next body.
/// A kinematic body goes where its transform is put. Writing the transform also wins over a dynamic body's motion.
class RigidBody final : public Component {
public:
    bool IsKinematic() const { return _kinematic; }
    /// Becoming kinematic stops the body.
    void SetKinematic(bool kinematic);
    bool HasGravity() const { return _gravity; }
    void SetGravity(bool gravity);
    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// Flags of `Freeze`.
    int Frozen() const { return _freeze.flags; }
    void SetFrozen(int flags);
    /// Per second, and it may exceed 1.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float SpinDrag() const { return _spinDrag; }
    void SetSpinDrag(float drag);
    /// While kinematic, it also reports collisions with kinematic and static colliders.
    void SetReportsAllCollisions(bool reports);

    /// On a kinematic body, the velocity with which it will set off.
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians a second, about world axes.
    Vec3 Spin() const { return _spin; }
    void SetSpin(Vec3 spin);
    /// Sets velocity and spin to zero.
    void Halt();

    // Pushes take effect in the next step. They are lost on a body that is still kinematic when the frame ends.
    void AddForce(Vec3 force, Push push = Push::Force);
    void AddImpulse(Vec3 impulse) { AddForce(impulse, Push::Impulse); }
    void AddForceAt(Vec3 force, Vec3 worldPoint, Push push = Push::Force);
    void AddTorque(Vec3 torque, Push push = Push::Force);
    /// Away from `centre`, fading to nothing at `radius` (0: no fading). `upward` aims it as if from so much lower.
    void AddExplosionForce(float strength, Vec3 centre, float radius, float upward = 0, Push push = Push::Force);

    /// In the world.
    Vec3 CentreOfMass() const;
    bool IsAsleep() const;

private:
    friend class PhysicsWorld;
    friend struct BodyRecord;

    /// What waits for the next step, by kind of `Push`.
    struct Pushes {
        std::array<Vec3, 4> linear{};
        std::array<Vec3, 4> angular{};
        uint64_t frame = 0;
    };

    void Enabled() override;
    void Disabled() override;
    Pushes& PendingPushes();
    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        _changed = true;
    }

    bool _kinematic = false;
    bool _gravity = true;
    float _mass = 1;
    Freeze _freeze;
    float _drag = 0;
    float _spinDrag = 0.05f;
    Vec3 _velocity{};
    Vec3 _spin{};
    bool _reportsAllCollisions = false;
    FIELDS(_kinematic, _gravity, _freeze, _drag, _spinDrag, _velocity, _spin, _reportsAllCollisions)
    POSITIVE_FIELDS(_mass)
    CALLS(SetKinematic, SetGravity, SetMass, SetFrozen, SetVelocity, SetSpin, Halt, AddImpulse)

    std::optional<Pushes> _pushes;
    /// Something was set since the last step.
    bool _changed = true;
    BodyRecord* _record = nullptr;
};
