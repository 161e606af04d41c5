#include "stages/script.h"

namespace {

/// A zone in the hole that tells whoever listens when something named "Enemy" gets in or out.
class CheckBox289 final : public Component {
public:
    static inline Event<bool> OnInHole;

private:
    void TriggerEnter(Ref<Collider> other) override {
        if (other->Object()->NameContains("Enemy")) OnInHole(true);
    }

    void TriggerExit(Ref<Collider> other) override {
        if (other->Object()->NameContains("Enemy")) OnInHole(false);
    }
};

/// A target and a person hang from one rope over a hole. Cut, they let go and their loose doubles fall. A target who
/// lands in the hole climbs out and away, unless the cube in it is broken first or while he is there. The charge
/// kills the person if she is in its blast zone.
class Stage289 final : public Component {
    Ref<SwitchObject> _fakeRope;
    Ref<RopeLine> _rope;
    Ref<SwitchObject> _tnt;
    Ref<SwitchObject> _breakCube;
    Ref<BoxCollider> _checkBox;
    Ref<Enermy> _ally, _enemy;
    Ref<SceneObject> _fakeEnemy, _fakeAlly;
    Ref<Animator> _enemyAnim;
    Ref<ObjectMovement> _enemyMoveComp;
    Ref<SceneObject> _fakeBreakCube;
    Ref<RopeAttachment> _enemyAttachment, _allyAttachment;
    bool _isBreakCube = false;
    bool _isOnHole = false;
    bool _isEscape = false;
    bool _isEnemyDead = false;
    FIELDS(_fakeRope, _rope, _tnt, _breakCube, _checkBox, _ally, _enemy, _fakeEnemy, _fakeAlly, _enemyAnim,
           _enemyMoveComp, _fakeBreakCube, _enemyAttachment, _allyAttachment, _isBreakCube, _isOnHole, _isEscape,
           _isEnemyDead)

    void Enabled() override {
        ListenWhileEnabled(_fakeRope->SwitchEvent, &Stage289::FakeRope_SwitchEvent);
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage289::TNT_SwitchEvent);
        ListenWhileEnabled(_breakCube->SwitchEvent, &Stage289::BreakCube_SwitchEvent);
        ListenWhileEnabled(_enemy->OnDead, &Stage289::Enemy_Dead);
        ListenWhileEnabled(CheckBox289::OnInHole, &Stage289::CheckBox_OnInHole);
        ListenWhileEnabled(_enemyMoveComp->MoveDone, &Stage289::Enemy_MoveDone);
    }

    /// The rope pulls itself shorter than it was laid.
    void FirstActive() override { _rope->SetLengthScale(0.8f); }

    void FakeRope_SwitchEvent() {
        _enemyAttachment->SetEnabled(false);
        _allyAttachment->SetEnabled(false);
        DetachFromRopes(_enemy);
        DetachFromRopes(_ally);
        for (const Ref<Enermy> character : {_enemy, _ally}) character->Get<RigidBody>()->SetKinematic(true);
        for (const Ref<SceneObject> twin : {_fakeEnemy, _fakeAlly}) {
            twin->SetParent(Object());
            Show(twin);
        }
    }

    void CheckBox_OnInHole(bool isOnHole) {
        _isOnHole = isOnHole;
        if (!isOnHole || _isEscape) return;
        _isEscape = true;
        if (_enemy->IsDead() || _isBreakCube) return;
        Hide(_fakeEnemy);
        _fakeEnemy->SetParent(_enemy->Object());
        StrikePose(_enemy, 3);
        _enemyMoveComp->MovePathManual();
    }

    void Enemy_MoveDone() { Lose(); }

    void BreakCube_SwitchEvent() {
        Hide(_fakeBreakCube);
        _isBreakCube = true;
        if (!_isOnHole) return;
        StopRoutines();
        _fakeEnemy->SetParent(Object());
        Show(_fakeEnemy);
        _enemyMoveComp->StopMove();
        StrikePose(_enemy, 2);
    }

    void TNT_SwitchEvent(bool, Ref<SceneObject> tnt) {
        SpawnHarmlessBlast(tnt->Position(), Object()->Parent());
        Hide(tnt);
        if (!IsInside(_checkBox, _ally)) return;
        Hide(_fakeAlly);
        _ally->GameOver(true);
    }

    void Enemy_Dead() {
        _isEnemyDead = true;
        Hide(_fakeEnemy);
    }
};

REGISTER_COMPONENT(CheckBox289)
REGISTER_COMPONENT(Stage289)

}  // namespace
