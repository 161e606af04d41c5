#include "stages/script.h"

namespace {

/// Two walkers, each sent off by a cube of his own, and a saw that sets off at the first tap. Each cube also clears
/// a blocking piece, the left cube the second one and the right cube the first. The walkers' own deaths decide the
/// stage; the script only keeps a dead one from walking.
class Stage242 final : public Component {
    static constexpr int kWalkingPose = 3;
    static constexpr int kStandingPose = 2;

    Ref<ObjectMovement> _enemyMoveComp;
    Ref<ObjectMovement> _allyMoveComp;
    Ref<SwitchObject> _leftCube;
    Ref<SwitchObject> _rightCube;
    Ref<TweenComponent> _sawMoveComp;
    Ref<Animator> _enemyAnim;
    Ref<Animator> _allyAnim;
    Ref<Enermy> _enemy;
    Ref<Enermy> _ally;
    Ref<SceneObject> _fakeTriangle1;
    Ref<SceneObject> _fakeTriangle2;
    bool _isEnemyDead = false;
    bool _isAllyDead = false;
    FIELDS(_enemyMoveComp, _allyMoveComp, _leftCube, _rightCube, _sawMoveComp, _enemyAnim, _allyAnim, _enemy, _ally,
           _fakeTriangle1, _fakeTriangle2)

    void Enabled() override {
        ListenWhileEnabled(_enemyMoveComp->MoveDone, &Stage242::Enemy_MoveDone);
        ListenWhileEnabled(_allyMoveComp->MoveDone, &Stage242::Ally_MoveDone);
        ListenWhileEnabled(_leftCube->SwitchEvent, &Stage242::LeftCube_SwitchEvent);
        ListenWhileEnabled(_rightCube->SwitchEvent, &Stage242::RightCube_SwitchEvent);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage242::StartStage);
        ListenWhileEnabled(_enemy->OnDead, &Stage242::Enemy_Dead);
        ListenWhileEnabled(_ally->OnDead, &Stage242::Ally_Dead);
    }

    void StartStage() { _sawMoveComp->SetEnabled(true); }

    void LeftCube_SwitchEvent() {
        _fakeTriangle2->SetActive(false);
        if (_isEnemyDead) return;
        StrikePose(_enemyAnim, kWalkingPose);
        _enemyMoveComp->MovePathManual();
    }

    void RightCube_SwitchEvent() {
        _fakeTriangle1->SetActive(false);
        if (_isAllyDead) return;
        StrikePose(_allyAnim, kWalkingPose);
        _allyMoveComp->MovePathManual();
    }

    void Enemy_MoveDone() { StrikePose(_enemyAnim, kStandingPose); }
    void Ally_MoveDone() { StrikePose(_allyAnim, kStandingPose); }

    void Enemy_Dead() { _isEnemyDead = true; }
    void Ally_Dead() { _isAllyDead = true; }
};

REGISTER_COMPONENT(Stage242)

}  // namespace
