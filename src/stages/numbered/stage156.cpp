/*
 * Moves the villain leg by leg: _step indexes the parallel path lists, Walk starts a leg, and its
 * arrival in MovementComp_MoveDone picks a routine that waits and then starts the next leg or
 * repeats one. Legs 1 and 4 end at the lift, where the arrival calls Elevator156::MoveUp instead
 * and the chain rests until OnMoveDone resumes it. Shooting the rope sets IsCutRope, cancels a
 * rise and drops the car; if he is inside, the same event ends his tour. Stage156 starts leg 0 and
 * switches on the fires, which he looks at on arrival.
 */
#include "stages/script.h"

class Enemy156;

/// The lift car. It goes up to floor 2 or 3 when the villain calls it, and drops to the bottom when its rope is shot.
class Elevator156 final : public Component {
public:
    /// The floor reached by a move up, or the last one reached when the car has fallen with him inside.
    Event<int> OnMoveDone;
    bool IsCutRope = false;
    // Written when a rise completes and left alone by a fall. A car cut loose on its way from
    // floor 1 to 3 therefore still reports 1, and the weight upstairs stays put.
    int Stair = 1;

    void MoveUp(int stair);

private:
    static constexpr float kRayLength = 100000;
    static constexpr float kTopFloor = 13;
    static constexpr float kMiddleFloor = 6.5f;

    Ref<SwitchObject> _ropeCylinder;
    Ref<RopeLine> _rope;
    Ref<Enemy156> _enemy;
    LayerMask RopeMask;
    FIELDS(_ropeCylinder, _rope, _enemy, RopeMask)

    void Enabled() override;
    void RopeCylinder_SwitchEvent();
};

/// The villain on his tour of the building. An unlit fire on his way makes him walk the same leg again; he rides
/// the lift, and a car that falls from the top floor with him in it sets loose the weight stored up there.
class Enemy156 final : public Component {
public:
    bool IsInElevator = false;

    void StartMove(int step) {
        _step = step;
        Walk(step);
    }

    void StopMove() {
        StopRoutines();
        StrikePose(Object(), kStandPose);
        _movementComp->StopMove();
    }

private:
    static constexpr int kStandPose = 2;
    static constexpr float kStuckDelay = 0.5f;
    static constexpr float kAfterRide = 2;

    Ref<SceneObject> _stage;
    Ref<Elevator156> _elevator;
    List<Ref<SceneObject>> _listPath;
    List<float> _listSpeed;
    List<float, 7> _listDelay;
    List<int> _listAnim;
    bool _isNormal = true;
    Ref<TriggerWithPlayer> _boxTrigger;
    Ref<SceneObject> _fire1;
    Ref<SceneObject> _fire2;
    Ref<RigidBody> _hurtObject;
    FIELDS(_stage, _elevator, _listPath, _listSpeed, _listDelay, _listAnim, _isNormal, _boxTrigger, _fire1, _fire2,
           _hurtObject)

    Ref<ObjectMovement> _movementComp;
    Ref<Animator> _anim;
    int _step = 0;

    void Enabled() override {
        _anim = Object()->Get<Animator>();
        _movementComp = Object()->Get<ObjectMovement>();
        ListenWhileEnabled(_movementComp->MoveDone, &Enemy156::MovementComp_MoveDone);
        ListenWhileEnabled(_elevator->OnMoveDone, &Enemy156::Elevator_OnMoveDone);
        ListenWhileEnabled(Enermy::Dead, &Enemy156::Enermy_Dead);
        ListenWhileEnabled(_boxTrigger->TriggerPlayer, &Enemy156::BoxTrigger_TriggerPlayer);
    }

    // Does no bounds check. UpdatePathCourotine tests the step against _listPath alone, so
    // _listSpeed and _listAnim must be at least as long as that list.
    void Walk(int step) {
        StrikePose(Object(), _listAnim[step]);
        _movementComp->SetPathManual(_listPath[step], _listSpeed[step]);
        _movementComp->MovePathManual();
    }

    Routine UpdatePathCourotine(float delayTime) {
        co_await Seconds(delayTime);
        ++_step;
        // Past the last path nothing is started, and the tour ends there.
        if (_step < static_cast<int>(_listPath.size())) Walk(_step);
    }

    Routine StuckCourotine(int step, float delayTime) {
        co_await Seconds(delayTime);
        StartMove(step);
    }

    void MovementComp_MoveDone() {
        StrikePose(Object(), kStandPose);
        // The fires are read once per arrival. One lit during the half-second wait of
        // StuckCourotine counts when he has walked the leg again.
        const bool fire1 = _fire1->IsActive();
        const bool fire2 = _fire2->IsActive();
        switch (_step) {
            case 0: Start(fire1 ? UpdatePathCourotine(_listDelay[0]) : StuckCourotine(0, kStuckDelay)); break;
            case 1: _elevator->MoveUp(fire2 ? 3 : 2); break;
            case 2:
                // With the second fire lit, leg 3 is skipped: _step becomes 3, the routine raises
                // it to 4, and leg 4 leads back to the lift. Unlit, leg 3 comes next and repeats
                // until that fire burns.
                if (fire2) {
                    _step = 3;
                    Start(UpdatePathCourotine(_listDelay[3]));
                } else {
                    Start(UpdatePathCourotine(_listDelay[2]));
                }
                break;
            case 3: Start(fire2 ? UpdatePathCourotine(_listDelay[3]) : StuckCourotine(3, kStuckDelay)); break;
            case 4: _elevator->MoveUp(3); break;
            case 5: Start(UpdatePathCourotine(_listDelay[5])); break;
            // With the rope cut he goes back and forth: leg 6 sends him to leg 5, whose arrival
            // leads to leg 6 again.
            case 6:
                Start(_elevator->IsCutRope ? StuckCourotine(5, kStuckDelay) : UpdatePathCourotine(_listDelay[6]));
                break;
            default: Start(UpdatePathCourotine(_listDelay[_step])); break;
        }
    }

    void Elevator_OnMoveDone(int stair) {
        // A ride on an intact rope, or a car without him, lets the tour go on after 2 s. What
        // remains is a fall with him inside.
        if (!IsInElevator || !_elevator->IsCutRope) {
            Start(UpdatePathCourotine(kAfterRide));
            return;
        }
        StopRoutines();
        StopMove();
        if (stair != 3) return;
        _hurtObject->Object()->SetActive(true);
        _hurtObject->SetKinematic(false);
    }

    void BoxTrigger_TriggerPlayer(bool isEnter, Ref<SceneObject>) {
        IsInElevator = isEnter;
        // As a child of the car he is carried up and down with it; on leaving he goes back under
        // the stage.
        Object()->SetParent(isEnter ? _elevator->Object() : _stage);
    }

    void Enermy_Dead() { StopRoutines(); }
};

void Elevator156::MoveUp(int stair) {
    const bool top = stair == 3;
    // Keeps the speed at 3.25 units a second from the bottom at 0: 13 units in 4 s from floor 1 to
    // 3, and 6.5 units in 2 s for a single floor.
    const float seconds = top && Stair == 1 ? 4.0f : 2.0f;
    Tween()
        .LocalMoveY(Object(), top ? kTopFloor : kMiddleFloor, seconds)
        .Linear()
        .Keyed(this)
        .OnComplete([this, stair] {
            // Stored before the event is raised, so that listeners already find the new floor in
            // Stair.
            Stair = stair;
            OnMoveDone(stair);
        });
}

void Elevator156::Enabled() {
    ListenWhileEnabled(_ropeCylinder->SwitchEvent, &Elevator156::RopeCylinder_SwitchEvent);
}

void Elevator156::RopeCylinder_SwitchEvent() {
    const Vec3 touch = GameManager::Instance()->TouchPosition;
    // The switch event alone does not cut the rope: the ray through the tap must also hit
    // something in RopeMask.
    if (!Physics::Raycast(Camera::Main()->RayThrough({touch.x, touch.y}), kRayLength, RopeMask)) return;
    _ropeCylinder->Object()->SetActive(false);
    IsCutRope = true;
    // The rise has to go first, or two tweens would drive the car's local y at once.
    Tween().Kill(this);
    Tween().LocalMoveY(Object(), 0, 0.3f).Keyed(TweenKey{}).OnComplete([this] {
        // Raised only with him aboard. For a villain elsewhere on his tour the event would start
        // one more leg on top of the one under way.
        if (_enemy->IsInElevator) OnMoveDone(Stair);
    });
}

REGISTER_COMPONENT(Elevator156)
REGISTER_COMPONENT(Enemy156)

namespace {

/// The villain sets off on his tour at the first tap; each gas valve lights its fire.
class Stage156 final : public Component {
    Ref<SwitchObject> _gas1;
    Ref<SwitchObject> _gas2;
    Ref<SceneObject> _fire1;
    Ref<SceneObject> _fire2;
    Ref<Enemy156> _enemy;
    FIELDS(_gas1, _gas2, _fire1, _fire2, _enemy)

    void Enabled() override {
        ListenWhileEnabled(_gas1->SwitchEvent, &Stage156::Gas1_SwitchEvent);
        ListenWhileEnabled(_gas2->SwitchEvent, &Stage156::Gas2_SwitchEvent);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage156::StartStage);
    }

    void StartStage() { _enemy->StartMove(0); }
    // Nothing tells the villain about it; he finds the fire active at his next check.
    void Gas1_SwitchEvent() { _fire1->SetActive(true); }
    void Gas2_SwitchEvent() { _fire2->SetActive(true); }
};

REGISTER_COMPONENT(Stage156)

}  // namespace
