/*
 * Runs the lift as two coroutines that share `ElevatorStage` and the handle `moveElevetor`.
 * `MoveElevator` carries the villain to a floor and then puts him back on his path; `ElevatorFall`
 * cancels such a ride, drops the car and decides whether he dies. If he lives, his path following
 * stays off and tweens walk him between the two limits, each leg starting the next.
 */
#include "blocks/movement/path_follow.h"
#include "core/object_properties.h"
#include "engine/rope/rope_solver.h"
#include "stages/script.h"

namespace {

/// A lift on a rope serves three floors; zones send the villain up and down in it as he walks his floors. A shot at the
/// rope drops the car to the ground: he dies in it from the top floor, or from the middle one if he is already up
/// high, and otherwise walks to and fro from then on.
class Stage_10 final : public Component {
public:
    // `ElevatorFall` reads this mark to tell whether he goes down with the car.
    void TriggerEnterElevetor() { Enemy->Get<ObjectProperties>()->SetProperties(kInside); }
    void TriggerExitElevetor() { Enemy->Get<ObjectProperties>()->RemoveProperties(kInside); }

    void TriggerElevatorWork() {
        // The lift never goes back to the ground by itself: from 1 the rides go to 2, 3, 2, 3 and
        // so on.
        if (ElevatorStage == 1 || ElevatorStage == 3) {
            moveElevetor = Start(MoveElevator(PathFloor_2, 2));
        } else if (ElevatorStage == 2) {
            moveElevetor = Start(MoveElevator(PathFloor_3, 3));
        }
    }

    // Starts the fall alone, without the changes to rope and floor that `MakeEvevatorFall` makes
    // first.
    void TriggerElevatorFall() { Start(ElevatorFall()); }

private:
    static constexpr const char* kInside = "In";
    static constexpr float kWalkSpeed = 1.5f;
    /// From the middle floor he dies only if he has already come up this high.
    static constexpr float kDeadlyHeight = 9;

    int ElevatorStage = 1;
    Ref<SceneObject> Elevator;
    List<Ref<SceneObject>> Ropes;
    Ref<SceneObject> Enemy;
    /// Where the car stops at each floor; the children are his way along that floor.
    Ref<SceneObject> PathFloor_1, PathFloor_2, PathFloor_3;
    Ref<SceneObject> ElevatorTriggers;
    float Gravity = 10;
    Ref<SceneObject> _limitLeft, _limitRight;
    Ref<RopeLine> _rope;
    Ref<SceneObject> _topConstrain;
    Ref<SceneObject> _floorObj;
    /// Holds the rope's segments that can be shot.
    Ref<SceneObject> RopParent;
    FIELDS(ElevatorStage, Elevator, Ropes, Enemy, PathFloor_1, PathFloor_2, PathFloor_3, ElevatorTriggers, Gravity,
           _limitLeft, _limitRight, _rope, _topConstrain, _floorObj, RopParent)
    CALLS(TriggerEnterElevetor, TriggerExitElevetor, TriggerElevatorWork, TriggerElevatorFall)

    RoutineHandle moveElevetor;
    // The length of a full leg between the limits, measured once.
    float _distance = 0;
    Vec3 _targetRightPos{}, _targetLeftPos{};

    void Enabled() override {
        for (const Ref<SceneObject> segment : RopParent->Children()) {
            if (const Ref<SwitchObject> tap = segment->Get<SwitchObject>()) {
                ListenWhileEnabled(tap->SwitchEvent, &Stage_10::MakeEvevatorFall);
            }
        }
    }

    void FirstActive() override {
        _distance = DistanceBetween(_limitRight, _limitLeft);
        _targetRightPos = AtHisHeight(_limitRight);
        _targetLeftPos = AtHisHeight(_limitLeft);
    }

    Vec3 AtHisHeight(Ref<SceneObject> limit) const {
        return {limit->Position().x, Enemy->Position().y, limit->Position().z};
    }

    Ref<Animator> Anim() const { return AnimatorOf(Enemy); }
    Ref<PathFollow> Walker() const { return Enemy->Get<PathFollow>(); }

    Routine MoveElevator(Ref<SceneObject> floor, int stage) {
        // Stays off until two seconds after he sets out on the new floor. A second ride begun
        // meanwhile would overwrite `moveElevetor`, and the fall could then stop only the later
        // one.
        ElevatorTriggers->SetActive(false);
        const Ref<PathFollow> enemyPathFollow = Walker();
        enemyPathFollow->Enable(false);
        // As a child of the car he rises and sinks with it.
        Enemy->SetParent(Elevator);
        Tween().Rotate(Enemy, ToEuler(LookRotation({0, 0, -1})), 0.5f);
        co_await Seconds(0.5f);

        Anim()->SetFloat("Speed_f", 0);
        Tween().Move(Elevator, floor->Position(), 2).Eased(Ease::InOutSine);
        co_await Seconds(2);

        // Changes only once the car has arrived, so a fall during the ride counts from the floor
        // it left: between 1 and 2 he survives, and between 2 and 3 his height decides.
        ElevatorStage = stage;
        Tween().Rotate(Enemy, ToEuler(LookRotation({1, 0, 0})), 0.5f);
        co_await Seconds(0.5f);

        Enemy->SetParent(nullptr);
        enemyPathFollow->PathParent = floor;
        enemyPathFollow->UpdatePath();
        enemyPathFollow->Enable(true);
        enemyPathFollow->Active();
        co_await Seconds(2);

        ElevatorTriggers->SetActive(true);
    }

    void MakeEvevatorFall() {
        RopParent->SetActive(false);
        _rope->Solver()->SetGravity({0, -9.81f, 0});
        _topConstrain->SetParent(nullptr);
        _floorObj->SetActive(true);
        Start(ElevatorFall());
    }

    Routine ElevatorFall() {
        // Otherwise the ride would resume during the fall, change the stage and switch his path
        // following back on.
        moveElevetor.Stop();
        // The tween that is already moving the car needs its own kill, or it would pull against
        // the fall.
        Tween().Kill(TransformOf(Elevator));
        ElevatorTriggers->SetActive(false);
        Walker()->Enable(false);
        Anim()->SetFloat("Speed_f", 0);
        // Read once, before the waits, so that every later choice rests on where he was when the
        // fall began.
        const bool inElevator = Enemy->Get<ObjectProperties>()->HasProperty(kInside);
        if (inElevator) Enemy->SetParent(Elevator);
        co_await Seconds(0.1f);

        DetachRopesAfterTheCut();
        const float fallSeconds = CalculateFallTime(Elevator->Position(), PathFloor_1->Position());
        Tween().Move(Elevator, PathFloor_1->Position(), fallSeconds).Eased(Ease::InQuad);

        // Taken before the wait, because inside the car he sinks with it and would later measure
        // too low.
        const float EnemyFallPos = Enemy->Position().y;
        if (!inElevator) EnemyMove();
        // With the quadratic easing, the car has covered 0.81 of its way at this point, so the
        // outcome comes just before it lands.
        co_await Seconds(0.9f * fallSeconds);

        if (ElevatorStage > 1 && inElevator) {
            // From floor 3 he dies at any height. From floor 2 a height of 8.9 spares him and 9
            // kills him.
            const bool dies = !(ElevatorStage == 2 && EnemyFallPos < kDeadlyHeight);
            const Ref<Enermy> enermy = Enemy->Get<Enermy>();
            if (dies && enermy) {
                for (const Ref<RigidBody> body : Enemy->GetAllInChildren<RigidBody>(Search::All)) {
                    body->SetVelocity({});
                    body->SetSpin({});
                }
                enermy->GameClear(false);
                SpillBloodBesideHip(Enemy);
                // Leaves before `EnemyMove`, which would set a dead man walking.
                co_return;
            }
            co_await Seconds(0.2f);
            EnemyMove();
        }
        if (inElevator && ElevatorStage == 1) EnemyMove();
    }

    /// The pieces of the rope after the first one that is gone come loose.
    void DetachRopesAfterTheCut() {
        // Relies on `Ropes` being listed in order along the rope. If piece 2 of 0 to 4 is gone, 3
        // and 4 are detached, while 0 and 1 keep their parent.
        bool cut = false;
        for (const Ref<SceneObject> piece : Ropes) {
            if (cut) {
                if (piece) piece->SetParent(nullptr);
            } else if (!piece || !piece->IsActive()) {
                cut = true;
            }
        }
    }

    float CalculateFallTime(Vec3 currentPos, Vec3 destination) const {
        // Time to fall from rest: a drop of 5 at gravity 10 takes 1 s. `Ease::InQuad` over that
        // time gives the same constant acceleration.
        return std::sqrt(2 * std::abs((currentPos.y - destination.y) / Gravity));
    }

    // He walks to and fro between the limits for ever. Each leg is keyed to the script.

    void EnemyMove() {
        // Facing right, or neither way, he sets off without a turn. Facing left, he does so only
        // if he is still to the right of the left limit; otherwise he turns back first.
        if (Enemy->Forward().x >= 0) {
            // The height stored in `FirstActive` is that of his first floor, so it is taken anew
            // where he stands now.
            _targetRightPos.y = Enemy->Position().y;
            Anim()->SetFloat("Speed_f", 0.5f);
            Walk(_targetRightPos, DistanceBetween(_limitRight, Object()), [this] { MoveLeft(); });
        } else if (Enemy->Position().x <= _limitLeft->Position().x) {
            MoveRight();
        } else {
            _targetLeftPos.y = Enemy->Position().y;
            Anim()->SetFloat("Speed_f", 0.5f);
            Walk(_targetLeftPos, DistanceBetween(_limitLeft, Object()), [this] { MoveRight(); });
        }
    }

    void Walk(Vec3 to, float distance, std::function<void()> then) {
        // Dividing by the speed keeps his pace even: 6 units take 4 s.
        Tween().Sequence().Keyed(this).Append(Tween().Move(Enemy, to, distance / kWalkSpeed).Linear()).Call(then);
    }

    void MoveRight() {
        TurnAndWalk(_limitRight, _limitLeft, _targetRightPos, [this] { MoveLeft(); });
    }
    void MoveLeft() {
        TurnAndWalk(_limitLeft, _limitRight, _targetLeftPos, [this] { MoveRight(); });
    }

    // He faces along the line between the limits, wherever he stands. The turn takes 0.75 s, then
    // the walking animation starts 0.2 s before he moves. `then` starts the opposite leg, which
    // keeps the patrol going.
    void TurnAndWalk(Ref<SceneObject> to, Ref<SceneObject> from, Vec3& target, std::function<void()> then) {
        Anim()->SetFloat("Speed_f", 0);
        target.y = Enemy->Position().y;
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().Rotate(Enemy, ToEuler(LookRotation(to->Position() - from->Position())), 0.75f))
            .Call([this] { Anim()->SetFloat("Speed_f", 0.5f); })
            .Interval(0.2f)
            .Append(Tween().Move(Enemy, target, _distance / kWalkSpeed).Linear())
            .Call(then);
    }
};

REGISTER_COMPONENT(Stage_10)

}  // namespace
