#include "blocks/sensors/custom_collision_handle.h"
#include "engine/physics/rigid_body.h"
#include "stages/script.h"

namespace {

/// Two villains: one under a heavy box on a rope, one beside a sign that can be toppled. Whatever spills blood on
/// each of them counts, and when both have been hit the stage is won.
class Stage176Singleton final : public Singleton<Stage176Singleton> {
    static constexpr float kWinDelay = 2;
    /// What a falling box is slowed to once it is off its rope; while it hangs, its own drag keeps it still.
    static constexpr float kFreeFallDrag = 1;

    Ref<CustomCollisionHandle> _box;
    Ref<CustomCollisionHandle> _target1;
    Ref<CustomCollisionHandle> _target2;
    Ref<SwitchObject> _fakeRope;
    /// The script leaves its tap to the sign's own calls: it topples by itself.
    Ref<SwitchObject> SwitchSignCaution;
    FIELDS(_box, _target1, _target2, _fakeRope, SwitchSignCaution)

    Ref<RigidBody> _boxRB;
    bool _isTarget1Died = false;
    bool _isTarget2Died = false;
    bool _flag = false;
    bool _breakRope = false;

    void FirstActive() override {
        _boxRB = _box->Object()->Get<RigidBody>();
        _target1->onTriggerEnterEvent.Set(this, &Stage176Singleton::OnTarget1TriggerEnter);
        _target2->onTriggerEnterEvent.Set(this, &Stage176Singleton::OnTarget2TriggerEnter);
        Listen(_fakeRope->SwitchEvent, [this] { _breakRope = true; });
    }

    void OnTarget1TriggerEnter(Ref<Collider> other, Ref<SceneObject>) {
        if (IsBloodyHurtObject(other->Object())) _isTarget1Died = true;
    }

    void OnTarget2TriggerEnter(Ref<Collider> other, Ref<SceneObject>) {
        if (!IsBloodyHurtObject(other->Object())) return;
        _isTarget2Died = true;
        HintIndicator::ShowAimByIndex(3);
    }

    void PhysicsStep() override {
        if (_breakRope && _boxRB->Drag() > kFreeFallDrag && _boxRB->Velocity().y < 0) _boxRB->SetDrag(kFreeFallDrag);
    }

    void Frame() override {
        if (!IsPlaying() || !_isTarget1Died || !_isTarget2Died || _flag) return;
        _flag = true;
        Tween().DelayedCall(kWinDelay, [] { Win(); }).Unscaled().Keyed(this);
    }
};

REGISTER_COMPONENT(Stage176Singleton)

}  // namespace
