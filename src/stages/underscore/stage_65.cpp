/*
 * A tap starts one timed sequence that walks two targets in, lets them stand and walks them out,
 * and then ends in a loss. A switch event or the death of either target cancels that sequence and
 * halts both walks. Deaths are counted on the stage singleton, and a win is scheduled once the
 * count reaches two.
 */
#include "stages/script.h"
#include "stages/shared/plain_target.h"

namespace {

/// One of the two who meet. Only the second death wins.
class Stage_65_Enemy final : public PlainTarget {
public:
    void OnContact() {
        SpillBloodAtHip(Object());
        GameClear();
    }

    // Defined below Stage_65, because its body needs that class complete.
    void GameClear() override;

    void IdleAnimation() override {
        PlainTarget::IdleAnimation();
        ShowIdlePose();
    }

    void WalkAnimation() {
        AnimatorSelf()->SetFloat("Speed_f", 0.3f);
        AnimatorSelf()->SetBool("Static_b", false);
        AnimatorSelf()->SetTrigger("IsWalking");
        AnimatorSelf()->SetInteger(Define::IDLE_ANIMATION_PARAM, 0);
    }

private:
    CALLS(OnContact, WalkAnimation)

    void TriggerEnter(Ref<Collider> other) override {
        if (IsStruckBy(other)) OnContact();
    }
};

/// Two targets come to the middle one after the other, stand together for a while and leave. The one shot that
/// counts stops them wherever they are.
class Stage_65 final : public Singleton<Stage_65> {
public:
    /// How many have died.
    int TargetCount = 0;

    // Reached from Brickable's switch or from a death. It drops its own listener, so a switch
    // event after a death no longer calls it.
    void StopSequence() {
        if (Brickable) Brickable->SwitchEvent.Remove(this, &Stage_65::StopSequence);
        StopWalkers();
    }

private:
    static constexpr float kMeetingX = 1;
    static constexpr float kExitX = 8;

    Ref<Stage_65_Enemy> Left;
    Ref<Stage_65_Enemy> Right;
    Ref<SwitchObject> Brickable;
    FIELDS(Left, Right, Brickable)

    TweenHandle _seq;

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_65::StartGame);
        Listen(Brickable->SwitchEvent, &Stage_65::StopSequence);
    }

    void Disabled() override { StopWalkers(); }

    void StartGame() {
        // Counted from the tap, Left sets out at 3 s, Right at 8 s, both leave at 16 s and Lose
        // comes at 21 s, a second before the 6 s walks out would end.
        _seq = Tween()
                   .Sequence()
                   .Interval(3)
                   .Call([this] { Arrive(Left, 90, -kMeetingX); })
                   .Interval(5)
                   .Call([this] { Arrive(Right, -90, kMeetingX); })
                   .Interval(8)
                   .Call([this] {
                       Walk(Right, 90, kExitX, 6);
                       Walk(Left, -90, -kExitX, 6);
                   })
                   .Interval(5)
                   .Call(Lose);
    }

    void Arrive(Ref<Stage_65_Enemy> walker, float yaw, float x) {
        Walk(walker, yaw, x, 3).OnComplete([walker] { walker->IdleAnimation(); });
    }

    TweenHandle Walk(Ref<Stage_65_Enemy> walker, float yaw, float x, float seconds) {
        Face(walker, yaw);
        walker->WalkAnimation();
        return Tween().LocalMoveX(walker, x, seconds).Linear();
    }

    void StopWalkers() {
        // The sequence goes first, or a later step could set the walkers moving again. Its closing
        // Lose goes with it.
        _seq.Kill();
        for (const Ref<Stage_65_Enemy> walker : {Left, Right}) {
            if (!walker) continue;
            Tween().Kill(TransformOf(walker));
            walker->IdleAnimation();
            Tween().Kill(walker);
        }
    }
};

void Stage_65_Enemy::GameClear() {
    FreezePose();
    const Ref<Stage_65> stage = Stage_65::Instance();
    if (++stage->TargetCount >= 2) WinAfter(this, kEndDelay);
    stage->StopSequence();
}

REGISTER_COMPONENT(Stage_65_Enemy)
REGISTER_COMPONENT(Stage_65)

}  // namespace
