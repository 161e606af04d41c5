#include "blocks/actions.h"
#include "blocks/movement/controlable.h"
#include "blocks/sensors/trigger_object.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/bound_calls.h"

namespace {

/// A trigger that hears contacts begin.
class EntryTrigger : public ATriggerObject {
    void CollisionEnter(const Collision& hit) override { TriggerWithCollisionEnter(hit); }
    void TriggerEnter(Ref<Collider> other) override { TriggerWithTriggerEnter(other); }
};

/// Switches a component on or off or, if its object has a mover, that.
class TriggerActivateComponent final : public EntryTrigger {
    Ref<Component> Target;
    bool EnableValue = false;
    FIELDS(Target, EnableValue)

    void DoAction() override {
        if (!Target) return;
        if (const auto control = Target->Get<IControlable>()) {
            control->Enable(EnableValue);
        } else {
            Target->SetEnabled(EnableValue);
        }
    }
};

/// Shows or hides an object.
class TriggerActivateObject final : public EntryTrigger {
    Ref<SceneObject> Target;
    bool EnableValue = false;
    FIELDS(Target, EnableValue)

    void DoAction() override {
        if (Target) Target->SetActive(EnableValue);
    }
};

/// Plays a clip.
class TriggerAnimation final : public EntryTrigger {
    Ref<ClipPlayer> Target;
    std::string AnimationName;
    FIELDS(Target, AnimationName)

    void DoAction() override {
        Target->SetEnabled(true);
        Target->Play(AnimationName);
    }
};

/// Bursts its own object.
class TriggerBreak final : public EntryTrigger {
    void DoAction() override {
        if (Object()->IsActive()) BurstOrExplode(Object());
    }
};

/// Lets its own body fall. It hears no contacts, only `TriggerWithPointer`.
class TriggerGravity final : public ATriggerObject {
    void DoAction() override {
        const Ref<RigidBody> body = Get<RigidBody>();
        if (!body) return;
        body->SetKinematic(false);
        body->SetGravity(true);
    }
};

/// Makes the calls that its template binds. The only kind that also hears exits.
class TriggerEditorEvent final : public EntryTrigger {
    BoundCalls OnTrigger;
    FIELDS(OnTrigger)

    void TriggerExit(Ref<Collider> other) override { TriggerWithTriggerExit(other); }
    void DoAction() override { OnTrigger.Invoke(); }
};

/// Loses the stage 2 s after a character collides with it.
class TriggerGameOver final : public Component {
    void CollisionEnter(const Collision& hit) override {
        if (IsCharacterBody(hit.object)) LoseAfter(this, 2);
    }
};

REGISTER_COMPONENT(TriggerActivateComponent)
REGISTER_COMPONENT(TriggerActivateObject)
REGISTER_COMPONENT(TriggerAnimation)
REGISTER_COMPONENT(TriggerBreak)
REGISTER_COMPONENT(TriggerGravity)
REGISTER_COMPONENT(TriggerEditorEvent)
REGISTER_COMPONENT(TriggerGameOver)

}  // namespace
