#pragma once

#include "stages/script.h"

/// A zone that acts on `_target` when something whose name holds `_triggerObjName` enters it: it pushes it, turns
/// it, holds it still or stops it. With no name given, anything that enters counts.
class BoxTrigger116 final : public Component {
public:
    enum class TriggerType { TriggerTypeForce, TriggerTypeRotate, TriggerTypeFreeze, TriggerTypeSlowDown };

    /// Any zone of the kind noticed its object.
    static inline Event<> OnTriggerActive;

    /// From an enter of its object to an exit of one, even with another still inside.
    bool IsInTrigger = false;

private:
    TriggerType _type = TriggerType::TriggerTypeForce;
    Ref<SceneObject> _target;
    Vec3 _force{};
    /// Where the push acts, from the zone's own position.
    Vec3 _forceOffset{};
    std::string _triggerObjName;
    /// World angles.
    Vec3 _angle{};
    float _rotateTime = 0.5f;
    FIELDS(_type, _target, _force, _forceOffset, _triggerObjName, _angle, _rotateTime)

    bool Matches(Ref<Collider> other) const { return other->Object()->NameContains(_triggerObjName); }

    void TriggerEnter(Ref<Collider> other) override {
        if (!Matches(other)) return;
        OnTriggerActive();
        IsInTrigger = true;
        switch (_type) {
            case TriggerType::TriggerTypeForce: Push(); break;
            case TriggerType::TriggerTypeRotate:
                Tween().Rotate(_target, _angle, _rotateTime).Linear().Keyed(TweenKey{});
                break;
            case TriggerType::TriggerTypeFreeze: SetKinematic(BodiesOf(_target), true); break;
            case TriggerType::TriggerTypeSlowDown:
                for (const Ref<RigidBody> body : BodiesOf(_target)) body->SetVelocity({});
                break;
        }
    }

    void TriggerExit(Ref<Collider> other) override {
        if (Matches(other)) IsInTrigger = false;
    }

    /// A person pushed goes limp first, so that the push throws him.
    void Push() {
        const std::vector<Ref<RigidBody>> bodies = BodiesOf(_target);
        if (const Ref<Animator> animator = _target->Get<Animator>()) animator->SetEnabled(false);
        const Vec3 at = Object()->Position() + _forceOffset;
        for (const Ref<RigidBody> body : bodies) {
            body->SetKinematic(false);
            body->AddForceAt(_force, at);
        }
    }
};
