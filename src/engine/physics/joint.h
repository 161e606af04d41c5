#pragma once

#include "engine/physics/rigid_body.h"

struct JointRecord;
struct JointSetting;

/// Ties the body on its object to another body, or with none given to the world. It takes hold, in the poses that
/// the two have then, whenever one of them becomes dynamic, and lets go when it or the other is hidden or destroyed.
class Joint : public Component {
public:
    Ref<RigidBody> Connected() const { return _connected; }
    void SetConnected(Ref<RigidBody> body);
    /// The pivot, in its object's space.
    Vec3 Anchor() const { return _anchor; }
    void SetAnchor(Vec3 anchor);

protected:
    void Enabled() override;
    void Disabled() override;
    /// To be called when a setting changes.
    void Rebuild();
    JointRecord& Record();

private:
    friend struct JointRecord;

    /// The direction, in its object's space, of the x axis of the frame in which the limits are given.
    virtual Vec3 MainAxis() const { return kRight; }
    virtual JointSetting Setting() const = 0;

    Ref<RigidBody> _connected;
    Vec3 _anchor{};
    /// The two bodies still collide with each other.
    bool _collide = false;
    FIELDS(_anchor, _collide)
    /// Unset: the world.
    OPTIONAL_FIELDS(_connected)

    std::shared_ptr<JointRecord> _record;
};

class FixedJoint final : public Joint {
    JointSetting Setting() const override;
};

/// Lets a body turn about one axis.
class HingeJoint final : public Joint {
public:
    void SetAxis(Vec3 axis);

private:
    Vec3 MainAxis() const override { return _axis; }
    JointSetting Setting() const override;

    Vec3 _axis{0, 0, 1};
    /// The least and the greatest angle, in degrees from where it took hold.
    std::optional<Vec2> _limits;
    /// The torque that it takes to turn it.
    float _friction = 0;
    FIELDS(_axis, _limits, _friction)
};

/// Draws the anchor back to the point where it took hold, and leaves the body free to turn.
class SpringJoint final : public Joint {
    JointSetting Setting() const override;

    /// Force for each unit of stretch.
    float _stiffness = 40;
    /// Force for each unit of speed.
    float _damping = 1;
    FIELDS(_stiffness, _damping)
};

/// Hangs a limb from the nearest body above it. The limbs so joined and the body on the parent of the topmost are one
/// character, whose colliders never meet each other.
class RagdollJoint final : public Joint {
    void Created() override;
    JointSetting Setting() const override;

    /// Degrees about the limb's own axes, from the pose that it was made in. They widen to take in the pose of death.
    Vec3 _low{-45, -20, -45};
    Vec3 _high{45, 20, 45};
    FIELDS(_low, _high)
};
