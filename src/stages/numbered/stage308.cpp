#include "blocks/movement/custom_follow.h"
#include "engine/rope/rope_attachment.h"
#include "engine/rope/rope_link.h"
#include "stages/script.h"

namespace {

/// A zone over two posts: a falling stand-in that comes into it is set down on its post, held a moment and let go.
class TriggerBox308 final : public Component {
    static constexpr float kAbovePost = 0.2f;
    static constexpr float kHoldSeconds = 0.4f;

    /// Where the stand-in of the lady is set down, and that of the villain.
    Ref<SceneObject> _cylinder1, _cylinder2;
    FIELDS(_cylinder1, _cylinder2)

    void TriggerEnter(Ref<Collider> other) override {
        const Ref<SceneObject> dummy = other->Object();
        Ref<SceneObject> post;
        if (dummy->NameContains("FakeEnemy")) {
            post = _cylinder2;
        } else if (dummy->NameContains("FakeAlly")) {
            post = _cylinder1;
        }
        const Ref<RigidBody> body = post ? dummy->Get<RigidBody>() : Ref<RigidBody>();
        if (!body) return;
        body->SetKinematic(true);
        dummy->SetPosition(post->Position() + Vec3(0, kAbovePost, 0));
        Start(DropRoutine(body));
    }

    Routine DropRoutine(Ref<RigidBody> body) {
        co_await Seconds(kHoldSeconds);
        if (body) body->SetKinematic(false);
    }
};

/// The villain and a lady hang from two drifting balloons, each as a stand-in body on a rope. A shot at a balloon or
/// its rope lets the stand-in fall; once the villain's is down he stands in its place and a second later runs for
/// the exit, which loses. The charge kills him only while he stands in its blast box.
class Stage308 final : public Component {
    /// At or below this the villain's stand-in has come down.
    static constexpr float kLanded = 1.98f;

    Ref<SwitchObject> _tnt;
    Ref<SwitchObject> _balloon1, _balloon2;
    Ref<SwitchObject> _billboard;
    Ref<BoxCollider> _checkBox;
    Ref<Enermy> _enemy;
    Ref<Animator> _enemyAnim;
    Ref<SceneObject> _fakeEnemy, _fakeAlly;
    Ref<ObjectMovement> _enemyMoveComp;
    Ref<SwitchObject> _fakeRope1, _fakeRope2;
    Ref<RopeAttachment> _enemyAttach1, _enemyAttach2, _allyAttach1, _allyAttach2;
    Ref<TweenComponent> MoveAnim1, MoveAnim2;
    FIELDS(_tnt, _balloon1, _balloon2, _billboard, _checkBox, _enemy, _enemyAnim, _fakeEnemy, _fakeAlly, _enemyMoveComp,
           _fakeRope1, _fakeRope2, _enemyAttach1, _enemyAttach2, _allyAttach1, _allyAttach2, MoveAnim1, MoveAnim2)

    enum Pose { kStop = 2, kRun = 3 };

    bool _isEnemyDead = false;

    void Enabled() override {
        ListenWhileEnabled(_balloon1->SwitchEvent, &Stage308::Balloon1_SwitchEvent);
        ListenWhileEnabled(_balloon2->SwitchEvent, &Stage308::Balloon2_SwitchEvent);
        ListenWhileEnabled(_billboard->SwitchEvent, &Stage308::Billboard_SwitchEvent);
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage308::TNT_SwitchEvent);
        ListenWhileEnabled(_fakeRope1->SwitchEvent, &Stage308::FakeRope1_SwitchEvent);
        ListenWhileEnabled(_fakeRope2->SwitchEvent, &Stage308::FakeRope2_SwitchEvent);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage308::StartStage);
        ListenWhileEnabled(_enemyMoveComp->MoveDone, &Stage308::Enemy_MoveDone);
        ListenWhileEnabled(_enemy->OnDead, &Stage308::Enemy_Dead);
    }

    void StartStage() {
        MoveAnim1->PlayForward();
        MoveAnim2->PlayForward();
    }

    void Balloon1_SwitchEvent() { LetGo(_fakeRope1, MoveAnim1, _enemyAttach1, _enemyAttach2, _fakeEnemy, _balloon1); }
    void Balloon2_SwitchEvent() { LetGo(_fakeRope2, MoveAnim2, _allyAttach1, _allyAttach2, _fakeAlly, _balloon2); }

    /// The balloon stops and pops, and its rope lets go of both ends.
    static void LetGo(Ref<SwitchObject> fakeRope, Ref<TweenComponent> drift, Ref<RopeAttachment> top,
                      Ref<RopeAttachment> bottom, Ref<SceneObject> dummy, Ref<SwitchObject> balloon) {
        fakeRope->Object()->SetActive(false);
        drift->SetEnabled(false);
        top->SetEnabled(false);
        bottom->SetEnabled(false);
        DetachFromRopes(dummy);
        DestroyComponent(balloon->Object()->Get<RopeCollider>());
        balloon->Object()->Get<Animator>()->SetEnabled(true);
    }

    void FakeRope1_SwitchEvent() { DetachFromRopes(_fakeEnemy); }
    void FakeRope2_SwitchEvent() { DetachFromRopes(_fakeAlly); }

    void Frame() override {
        if (!_fakeEnemy->IsActive() || _isEnemyDead || _fakeEnemy->LocalPosition().y > kLanded) return;
        DetachFromRopes(_fakeEnemy);
        _fakeEnemy->SetActive(false);
        // He stands on his own from here, where it came down.
        if (const Ref<CustomFollow> follow = _enemy->Get<CustomFollow>()) {
            follow->SetEnabled(false);
            _enemy->Object()->SetPosition(_fakeEnemy->Position());
        }
        StrikePose(_enemyAnim, kStop);
        Start(Escape());
    }

    Routine Escape() {
        co_await Seconds(1);
        StrikePose(_enemyAnim, kRun);
        _enemyMoveComp->MovePathManual();
    }

    void Enemy_MoveDone() { Lose(); }

    void Enemy_Dead() { StopRoutines(); }

    void TNT_SwitchEvent(bool, Ref<SceneObject> charge) {
        SpawnHarmlessBlast(charge->Position(), Object()->Parent());
        _tnt->Object()->SetActive(false);
        if (IsInside(_checkBox, _enemy)) {
            _isEnemyDead = true;
            _enemy->GameClear(true);
        }
    }

    void Billboard_SwitchEvent() { HintIndicator::ShowAimByIndex(2); }
};

REGISTER_COMPONENT(TriggerBox308)
REGISTER_COMPONENT(Stage308)

}  // namespace
