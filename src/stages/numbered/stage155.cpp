#include "blocks/characters/fake_human.h"
#include "blocks/movement/path_follow.h"
#include "blocks/ropes/cutable_rope.h"
#include "stages/shared/box_trigger.h"
#include "stages/shared/shark_hunt.h"

/// On the target's pivot on the rope: meeting anything named "TriggerBox" frees the body and moves the rope's hold
/// onto the pivot itself.
class RopeTrigger155 final : public Component {
    Ref<RopeCollider> _enemy;
    Ref<RopeAttachment> _attachment;
    Ref<RopeAttachment> _triggerAttachment;
    FIELDS(_enemy, _attachment, _triggerAttachment)

    void TriggerEnter(Ref<Collider> other) override {
        if (!other->Object()->NameContains("TriggerBox")) return;
        if (const Ref<RigidBody> body = _enemy->Object()->Get<RigidBody>()) body->SetKinematic(false);
        _triggerAttachment->SetEnabled(false);
        _attachment->SetTarget(Object());
    }
};

REGISTER_COMPONENT(RopeTrigger155)

namespace {

/// The villain hangs on a rope under a helicopter that flies off over shark water. Shot, the rope drops him; once he
/// is in the water the shark dives, comes up under him and takes him.
class Stage155 final : public SharkHunt {
    static constexpr int kHangPose = 3;
    static constexpr int kSwimPose = 10;

    Ref<SceneObject> Helicopter;
    int RopeMask = 0;
    Ref<SwitchObject> _ropeBox;
    Ref<RopeLine> _rope;
    Ref<FakeHuman> _fakeEnemy;
    Ref<RopeTrigger155> _enemyPivot;
    Ref<Enermy> _enemy;
    Ref<Animator> _enemyAnim;
    Ref<SceneObject> _sharkAttackPath;
    Ref<CutableRope> _cutableRope;
    int _step = 0;
    FIELDS(Helicopter, RopeMask, _ropeBox, _rope, _fakeEnemy, _enemyPivot, _enemy, _enemyAnim, _sharkAttackPath,
           _cutableRope, _step)

    void FirstActive() override { StrikePose(_enemyAnim, kHangPose); }

    void Enabled() override {
        ListenWhileEnabled(_cutableRope->OnCutRope, &Stage155::CutableRope_OnCutRope);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage155::StartStage);
        ListenWhileEnabled(BoxTrigger116::OnTriggerActive, &Stage155::BoxTrigger116_OnTriggerActive);
    }

    void StartStage() {
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().MoveX(Helicopter, 3.55f, 5).Linear())
            .Interval(1)
            .Append(Tween().Move(Helicopter, {-20, 30, 0.63f}, 12).Linear());
    }

    void CutableRope_OnCutRope() {
        _fakeEnemy->Object()->SetParent(Object());
        _enemy->Object()->SetParent(Object());
        _fakeEnemy->Object()->Get<RigidBody>()->SetKinematic(false);
        // The rope's tap area is its own kind of collider, not a box: switch off whatever the switch has.
        SetCollidersEnabled(_ropeBox->Object(), false);
    }

    void BoxTrigger116_OnTriggerActive() {
        StrikePose(_enemyAnim, kSwimPose);
        TransformExtension::SetLocalPositionX(_sharkAttackPath, _enemy->Object()->Position().x);
        Start(Kill());
    }

    Routine Kill() {
        co_await Seconds(1);
        SharkDives();
        co_await Seconds(2.5f);
        SharkRises();
        co_await Seconds(1.1f);
        SharkTakes();
    }
};

REGISTER_COMPONENT(Stage155)

}  // namespace
