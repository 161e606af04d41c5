#pragma once

#include "engine/physics/collider.h"

/// The base of cause and effect that needs no script: an action when something touches this object.
class ATriggerObject : public Component {
public:
    enum class TriggerTypeEvent { POINTER, PHYSICS_COLLISION_ENTER, PHYSICS_TRIGGER_ENTER, PHYSICS_TRIGGER_EXIT };
    enum class TriggerRepeatType { ONCE, ALWAYS };
    enum class TriggerConditionType { NONE, HAS_PROPERTY };

    /// Seconds after a firing in which contacts are ignored.
    static constexpr float kSafePhysicsIntervalCheck = 0.5f;

    TriggerRepeatType RepeatType = TriggerRepeatType::ONCE;
    TriggerTypeEvent TriggerType = TriggerTypeEvent::POINTER;
    TriggerConditionType TriggerCondition = TriggerConditionType::NONE;
    /// The property that the other object must have in its `ObjectProperties`.
    std::string Argument_0;

    void TriggerWithPointer();
    bool CheckCondition(Ref<SceneObject> other) const;
    bool IsSafePhysicsInterval() const;
    void ResetTrigger();
    void DisableColliders() { SetCollidersEnabled(false); }
    void RecoverColliders() { SetCollidersEnabled(true); }

protected:
    virtual void DoAction() = 0;

    // A kind of trigger reacts to the contacts that it passes on to these.
    void TriggerWithCollisionEnter(const Collision& hit);
    void TriggerWithTriggerEnter(Ref<Collider> other);
    void TriggerWithTriggerExit(Ref<Collider> other);

private:
    FIELDS(RepeatType, TriggerType, TriggerCondition, Argument_0)
    CALLS(TriggerWithPointer, ResetTrigger, DisableColliders, RecoverColliders)

    bool Awaits(TriggerTypeEvent kind) const;
    void FireOnContact(TriggerTypeEvent kind, Ref<SceneObject> other);
    void SetCollidersEnabled(bool enabled);

    int _triggerCount = 0;
    /// The game time of the last firing on a contact.
    double _timestamp = -1;
};
