/*
 * The stair, the pipe and the drain can break in any order, so each handler leaves a mark that the
 * others read. With the drain whole, the pipe only makes a puddle that swells and sinks; with both
 * broken, ActiveWater starts the flood. While it rises, Frame lifts the villain with the surface,
 * and FloodDone then hands him to a bobbing tween that ends in Drown. Frame and FloodDone move him
 * only if he is inside the water trigger.
 */
#include "stages/script.h"

namespace {

/// A burst water pipe sprays into the villain's room and sends him up the stair. Break the stair under him, and the
/// drain pipe that lets the water out, and the room fills until he floats up with it and drowns.
class StageBreakPipe final : public Component {
    /// How far below the surface the floating villain keeps his feet.
    static constexpr float kFloatDepth = 1.65f;
    static constexpr float kDropSpeed = 5;
    static constexpr float kWalkDelay = 0.9f;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kPuddleScale = 0.02f;
    static constexpr float kPuddleLowScale = 0.01f;
    static constexpr float kPuddleSeconds = 1.5f;
    static constexpr float kFloodScale = 0.35f;
    static constexpr float kFloodSeconds = 8;
    static constexpr float kBobDepth = 0.05f;
    static constexpr float kBobSeconds = 0.5f;
    // Must stay finite, because Drown waits for the last of these loops.
    static constexpr int kBobs = 7;
    static constexpr float kFloatFollow = 0.05f;
    static constexpr float kLimpMassShare = 0.01f;

    Ref<SwitchObject> _stair;
    Ref<SwitchObject> _pipe;
    Ref<SwitchObject> _pipeExit;
    bool _isPipeExitBreak = false;
    bool _isStairBroken = false;
    Ref<SceneObject> _particleWater;
    Ref<SceneObject> _water;
    Ref<SceneObject> _topWater;
    Ref<TriggerWithPlayer> _stairTrigger;
    Ref<TriggerWithPlayer> _waterTrigger;
    Ref<ObjectMovement> _objectMovement;
    FIELDS(_stair, _pipe, _pipeExit, _isPipeExitBreak, _isStairBroken, _particleWater, _water, _topWater, _stairTrigger,
           _waterTrigger, _objectMovement)

    bool TargetWasMove = false;
    bool TargetWasSafe = false;
    bool _isPlayerOnWater = false;
    bool _isPlayerOnStair = false;
    bool _shouldUpdate = false;
    bool _shouldRunningAnimSwim = true;
    Vec3 _startEnemyPos{};
    Vec3 _startStairPos{};

    Ref<SceneObject> Target() const { return _objectMovement->Object(); }

    void Enabled() override {
        ListenWhileEnabled(_stair->SwitchEvent, &StageBreakPipe::OnStairBreak);
        ListenWhileEnabled(_pipe->SwitchEvent, &StageBreakPipe::OnPipeBreak);
        ListenWhileEnabled(_pipeExit->SwitchEvent, &StageBreakPipe::OnPipeExitBreak);
        ListenWhileEnabled(_stairTrigger->TriggerPlayer, &StageBreakPipe::PlayerOnStair);
        ListenWhileEnabled(_waterTrigger->TriggerPlayer, &StageBreakPipe::PlayerOnWater);
    }

    void FirstActive() override {
        _startEnemyPos = Target()->Position();
        _startStairPos = _stair->Object()->Position();
    }

    // Moves him only while the flood is rising, and only upward: at or above the floating height
    // he is left alone. Each call closes a twentieth of the gap, so with the water at y 4 the goal
    // is 2.35, and from 2 he rises to 2.0175.
    void Frame() override {
        if (!_shouldUpdate || !_isPlayerOnWater) return;
        const float surface = _topWater->Position().y - kFloatDepth;
        const Ref<SceneObject> target = Target();
        if (surface <= target->Position().y) return;
        // The flag drops on first use, so the animator is set once and not on every frame.
        if (std::exchange(_shouldRunningAnimSwim, false)) AnimatorOf(target)->SetFloat("Speed_f", 0.5f);
        TransformExtension::SetPositionY(target, std::lerp(target->Position().y, surface, kFloatFollow));
    }

    void PlayerOnStair(bool isEnter, Ref<SceneObject>) { _isPlayerOnStair = isEnter; }
    void PlayerOnWater(bool isEnter, Ref<SceneObject>) { _isPlayerOnWater = isEnter; }

    /// A stair that breaks under him drops him back to the floor, or to the water's surface if that is higher.
    void OnStairBreak() {
        // Set even when he is elsewhere, since OnPipeBreak and StartEscape use it to keep him from
        // setting off for a stair that is gone.
        _isStairBroken = true;
        if (!_isPlayerOnStair) return;
        // The path walk has to end first, or it would go on moving him during the drop.
        _objectMovement->StopMove();
        const Ref<SceneObject> target = Target();
        const float height = std::max(_startEnemyPos.y, _topWater->Position().y - kFloatDepth);
        // Time follows distance, so a drop of 2.5 units takes half a second.
        const float seconds = std::abs(height - target->LocalPosition().y) / kDropSpeed;
        Tween().LocalMoveY(target, height, seconds).Eased(Ease::InSine);
    }

    void OnPipeBreak() {
        // With no stair to climb he only turns to where it stood at the start. The look point
        // takes his own height, which keeps him from tilting.
        if (_isStairBroken) {
            const Vec3 from = Target()->Position();
            Tween().LookAt(Target(), {_startStairPos.x, from.y, _startStairPos.z}, kTurnSeconds);
        }
        Show(_particleWater);
        if (_isPipeExitBreak) {
            Tween()
                .DelayedCall(kWalkDelay,
                             [this] {
                                 StartEscape();
                                 ActiveWater();
                             })
                .Keyed(Object());
            return;
        }
        // The key lets ActiveWater cancel this whole chain if the drain breaks partway through.
        Tween()
            .Sequence()
            .Keyed(Object())
            .Interval(kWalkDelay)
            .Call([this] { StartEscape(); })
            .Append(Tween().ScaleY(_water, kPuddleScale, kPuddleSeconds).Eased(Ease::InOutSine))
            .Interval(0.1f)
            .Call([this] {
                // Starts with the puddle at 0.02, so the endless loop swings between 0.02 and 0.01
                // until ActiveWater kills it.
                Tween()
                    .ScaleY(_water, kPuddleLowScale, kPuddleSeconds)
                    .Eased(Ease::InOutSine)
                    .Looped(kEndless, LoopStyle::BackAndForth);
            });
    }

    void StartEscape() {
        if (_isStairBroken) return;
        TargetWasMove = true;
        WalkOff();
    }

    void WalkOff() {
        _objectMovement->MovePathManual();
        Listen(_objectMovement->MoveDone, &StageBreakPipe::EnemyMoveDone);
    }

    void OnPipeExitBreak() {
        _isPipeExitBreak = true;
        // An active spray stands for a broken pipe. If the pipe is still whole, the flag is
        // enough, and OnPipeBreak starts the flood later.
        if (!_particleWater->IsActive()) return;
        ActiveWater();
        // ActiveWater may just have cancelled a StartEscape that was still waiting, so a villain
        // who has not set off is sent on his way here.
        if (!_isStairBroken && !TargetWasMove) WalkOff();
    }

    void EnemyMoveDone() {
        TargetWasSafe = true;
        _objectMovement->MoveDone.Remove(this, &StageBreakPipe::EnemyMoveDone);
    }

    void ActiveWater() {
        _shouldUpdate = true;
        // Both kills come before the new tween: the first stops the pipe's delayed steps, the
        // second the puddle's scaling, which would otherwise fight the flood over the same height.
        Tween().Kill(Object());
        Tween().Kill(TransformOf(_water));
        Tween().ScaleY(_water, kFloodScale, kFloodSeconds).Linear().OnComplete([this] { FloodDone(); });
    }

    void FloodDone() {
        Hide(_particleWater);
        // Frame must let go of him here, or it would pull against the bobbing that follows.
        _shouldUpdate = false;
        if (!_isPlayerOnWater) return;
        const Ref<SceneObject> target = Target();
        Tween()
            .LocalMoveY(target, target->LocalPosition().y - kBobDepth, kBobSeconds)
            .Eased(Ease::InOutSine)
            .Looped(kBobs, LoopStyle::BackAndForth)
            .OnComplete([this] { Drown(); });
    }

    void Drown() {
        const Ref<SceneObject> target = Target();
        target->Get<Enermy>()->GameClear(false);
        for (const Ref<RigidBody> body : target->GetAllInChildren<RigidBody>()) {
            // A body of mass 10 goes down to 0.1.
            body->SetMass(body->Mass() * kLimpMassShare);
            body->SetGravity(true);
            body->Halt();
        }
    }
};

REGISTER_COMPONENT(StageBreakPipe)

}  // namespace
