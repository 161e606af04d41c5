/*
 * Two seat switches drive a state for each target, and Frame turns that state into an enabled or
 * disabled collider, which decides whether the tank can touch him. Breaking one seat starts a path
 * walk whose arrival callback seats the target again; breaking the second stops that walk and
 * sends both out of view with tweens. Trigger contacts mark a target as dead so that later moves
 * skip him, while the win is counted separately from the OnDead events.
 */
#include "blocks/sensors/custom_collision_handle.h"
#include "stages/script.h"

namespace {

/// Two targets sit apart, one on the sofa and one on a chair, under a tank that the sign lets roll. Only whoever sits
/// on the sofa can be crushed. Breaking a seat sends its sitter to the other one; break both and they walk out.
class Stage201Singleton final : public Singleton<Stage201Singleton> {
public:
    enum class TargetState { SittingOnChairA, SittingOnChairB, SittingOnChairC, Moving, Dead };

    TargetState Target1State() const { return _target1State; }
    TargetState Target2State() const { return _target2State; }

private:
    static constexpr int kPoseSeatedOne = 5;
    static constexpr int kPoseSeatedTwo = 1;
    static constexpr int kPoseWalking = 2;
    static constexpr float kWalkSpeed = 2;
    static constexpr float kWalkOutReach = 12;
    static constexpr float kWalkOutSeconds = 5;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr Vec3 kTankTorque{-200, 0, 0};

    Ref<Animator> Target1;
    Ref<Animator> Target2;
    Ref<SwitchObject> ChairA;
    Ref<SwitchObject> ChairC;
    Ref<SceneObject> PathToChairATarget1;
    Ref<SceneObject> PathToChairCTarget2;
    Ref<SwitchObject> _signObject;
    Ref<RigidBody> _tankRB;
    Ref<SceneObject> _leftPoint;
    Ref<SceneObject> _rightPoint;
    FIELDS(Target1, Target2, ChairA, ChairC, PathToChairATarget1, PathToChairCTarget2, _signObject, _tankRB, _leftPoint,
           _rightPoint)

    Ref<Collider> _target1Collider;
    Ref<Collider> _target2Collider;
    TargetState _target1State = TargetState::SittingOnChairC;
    TargetState _target2State = TargetState::SittingOnChairA;
    bool IsChairABroke = false;
    bool IsChairCBroke = false;
    bool _tankDisarmed = false;
    int TotalTargetDead = 0;

    /// A death is final.
    static void SetState(TargetState& state, TargetState to) {
        if (state != TargetState::Dead) state = to;
    }

    void Enabled() override {
        ListenWhileEnabled(ChairA->SwitchEvent, &Stage201Singleton::ChairABroke);
        ListenWhileEnabled(ChairC->SwitchEvent, &Stage201Singleton::ChairCBroke);
        ListenWhileEnabled(_signObject->SwitchEvent, &Stage201Singleton::OnSignObjectBroke);
        ListenWhileEnabled(Target1->Get<Enermy>()->OnDead, &Stage201Singleton::TargetDead);
        ListenWhileEnabled(Target2->Get<Enermy>()->OnDead, &Stage201Singleton::TargetDead);
        ListenWhileEnabled(Target1->Get<CustomCollisionHandle>()->onTriggerEnterEvent,
                           &Stage201Singleton::OnTarget1TriggerEnter);
        ListenWhileEnabled(Target2->Get<CustomCollisionHandle>()->onTriggerEnterEvent,
                           &Stage201Singleton::OnTarget2TriggerEnter);
    }

    void FirstActive() override {
        _target1Collider = Target1->Get<Collider>();
        _target2Collider = Target2->Get<Collider>();
        StrikePose(Target1, kPoseSeatedOne);
        StrikePose(Target2, kPoseSeatedTwo);
    }

    void Frame() override {
        // Rewritten from the state every frame, so a collider switched elsewhere does not stay
        // that way. A target who is Moving or on ChairA has it off, and so does one marked Dead.
        if (_target1Collider) _target1Collider->SetEnabled(_target1State == TargetState::SittingOnChairC);
        if (_target2Collider) _target2Collider->SetEnabled(_target2State == TargetState::SittingOnChairC);
    }

    void OnTarget1TriggerEnter(Ref<Collider> other, Ref<SceneObject>) {
        // Marks the state and nothing more; TotalTargetDead grows through OnDead instead. Without
        // this mark, a seat broken later would set a dead target walking.
        if (IsBloodyHurtObject(other)) SetState(_target1State, TargetState::Dead);
    }
    void OnTarget2TriggerEnter(Ref<Collider> other, Ref<SceneObject>) {
        if (IsBloodyHurtObject(other)) SetState(_target2State, TargetState::Dead);
    }

    void OnSignObjectBroke() { _tankRB->AddTorque(kTankTorque, Push::Impulse); }

    /// Nothing for a dead target. A target whose animator is off is given no speed, and stays where he is.
    Ref<ObjectMovement> MoveTargetTo(Ref<Animator> target, TargetState state, Ref<SceneObject> pathParent) {
        // The empty result also tells the caller to attach no arrival listener.
        if (state == TargetState::Dead) return {};
        const Ref<ObjectMovement> mover = target->Get<ObjectMovement>();
        mover->ResetMoveDoneEvent();
        mover->SetPathManual(pathParent, target->IsEnabled() ? kWalkSpeed : 0);
        mover->MovePathManual();
        StrikePose(target, kPoseWalking);
        return mover;
    }

    void MakeTargetFrameOut(Ref<Animator> target, TargetState state, float side, bool isCallbackWhenCompleted) {
        if (state == TargetState::Dead) return;
        // Aims 12 units to the given side, then holds x at the marker on that side. With side -1,
        // x at 3 and the left marker at -7, 3 - 12 = -9 becomes max(-9, -7) = -7. The walk takes 5
        // seconds either way, so a shortened one is slower.
        Vec3 destination = target->Object()->LocalPosition() + Vec3{side * kWalkOutReach, 0, 0};
        destination.x = side < 0 ? std::max(destination.x, _leftPoint->Position().x)
                                 : std::min(destination.x, _rightPoint->Position().x);
        Tween().LocalRotate(target, {0, side * 90, 0}, kTurnSeconds).Linear();
        const TweenHandle walk = Tween().LocalMove(target, destination, kWalkOutSeconds).Linear();
        // When both targets walk out, the flag is passed for the second call alone, so the pair
        // schedules a single Lose.
        if (isCallbackWhenCompleted) walk.OnComplete([] { Lose(); });
        StrikePose(target, kPoseWalking);
    }

    // On its own, this break brings Target2 to ChairC, where Target1 starts out, so both can end
    // up exposed to the tank together. If ChairC is already broken there is no seat left, and both
    // leave to the left.
    void ChairABroke() {
        IsChairABroke = true;
        SetState(_target2State, TargetState::Moving);
        if (IsChairCBroke) {
            MakeTargetFrameOut(Target2, _target2State, -1, false);
            // Target1 may still be on his path to ChairA. It is stopped first so that the path and
            // the walk-out tween do not both move him.
            Target1->Get<ObjectMovement>()->StopMove();
            SetState(_target1State, TargetState::Moving);
            MakeTargetFrameOut(Target1, _target1State, -1, true);
            return;
        }
        if (const Ref<ObjectMovement> mover = MoveTargetTo(Target2, _target2State, PathToChairCTarget2)) {
            Listen(mover->MoveDone, [this] {
                // ChairC may have broken while he was on his way, and then he must not take the
                // seated state or pose.
                if (IsChairCBroke) return;
                SetState(_target2State, TargetState::SittingOnChairC);
                StrikePose(Target2, kPoseSeatedTwo);
            });
        }
    }

    // Mirrors ChairABroke with one difference: the tank is disarmed first, so this break gives up
    // the chance of crushing anyone afterwards. Target1 heads for ChairA if it still stands;
    // otherwise both leave to the right.
    void ChairCBroke() {
        DeActivateTankObject();
        IsChairCBroke = true;
        SetState(_target1State, TargetState::Moving);
        if (IsChairABroke) {
            MakeTargetFrameOut(Target1, _target1State, 1, false);
            Target2->Get<ObjectMovement>()->StopMove();
            SetState(_target2State, TargetState::Moving);
            MakeTargetFrameOut(Target2, _target2State, 1, true);
            return;
        }
        if (const Ref<ObjectMovement> mover = MoveTargetTo(Target1, _target1State, PathToChairATarget1)) {
            Listen(mover->MoveDone, [this] {
                if (IsChairABroke) return;
                SetState(_target1State, TargetState::SittingOnChairA);
                StrikePose(Target1, kPoseSeatedOne);
            });
        }
    }

    /// The tank stops drawing blood for the rest of the stage; the first broken sofa does it.
    void DeActivateTankObject() {
        if (_tankDisarmed) return;
        _tankDisarmed = true;
        if (const Ref<HurtObject> bleeding = _tankRB->Get<HurtObject>()) DestroyComponent(bleeding);
    }

    void TargetDead() {
        // The first death makes the count 1 and does nothing more; the second makes it 2 and
        // starts a two-second wait before the win.
        if (++TotalTargetDead >= 2) After(2, [] { Win(); });
    }
};

REGISTER_COMPONENT(Stage201Singleton)

}  // namespace
