/*
 * Runs two walks and the wolves' attacks, with the switch count as the link between them. The
 * first tap starts both walks, each keyed to its walker so that one can be stopped without the
 * other, while the wolves' runs are keyed to the script. The third switch event halts the target,
 * and each wolf then runs to the spot where its victim was when it was sent. The stage ends
 * through the two death events, or is lost when the target completes his last walk.
 */
#include "stages/script.h"

namespace {

/// A villain paces before a house while a girl strolls to and fro and then leaves. The third switch event sets three
/// wolves on them: the second wolf goes for the girl unless she is on her way out. Each wolf that reaches its victim
/// lets fall the killer it carries.
class Stage237 final : public Component {
    // Longer than the delay for a loss: if both die in the same moment, the loss comes at 2
    // seconds, before the win is tested at 2.1.
    static constexpr float kWinDelay = 2.1f;
    static constexpr float kLoseDelay = 2;
    static constexpr float kStep = 0.1f;
    static constexpr float kRunSeconds = 1.25f;
    static constexpr float kBiteSeconds = 0.5f;
    static constexpr float kBiteSpeed = 3;
    static constexpr int kBlockerAt = 2;
    static constexpr int kWolvesAt = 3;
    /// Past here, on her last walk, the girl is out of the second wolf's reach.
    static constexpr float kGirlAway = 1.5f;

    Ref<Enermy> target;
    Ref<Enermy> girl;
    List<Ref<SceneObject>> wolves;
    List<Ref<RigidBody>, 2> fakeHurtObjects;
    List<Ref<SwitchObject>> switches;
    Ref<SceneObject> blocker;
    int shootCount = 0;
    bool isTargetOut = false;
    bool isGirlDead = false;
    // Set as her last walk begins, not when she has left the scene.
    bool isGirlOut = false;
    FIELDS(target, girl, wolves, fakeHurtObjects, switches, blocker, shootCount, isTargetOut, isGirlDead, isGirlOut)

    void Enabled() override {
        ListenToSwitches(this, switches, &Stage237::OnSwitchTurn);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage237::StartStage);
        ListenWhileEnabled(girl->OnDead, &Stage237::OnGirlDead);
        ListenWhileEnabled(target->OnDead, &Stage237::OnTargetDead);
        // Random speeds keep the waiting wolves out of step; the third switch event puts them all
        // back to 1.
        for (const Ref<SceneObject> wolf : wolves) AnimatorOf(wolf)->SetSpeed(Random::Range(0.75f, 1.5f));
    }

    void StartStage() {
        DoGirlLoop();
        DoTargetLoop();
    }

    static float Pause() { return Random::Range(0.5f, 1.5f); }

    /// Walks to `x`, after the moment it takes him to set off.
    TweenSequence Walk(TweenSequence sequence, Ref<Enermy> walker, float x, float seconds) {
        return sequence.Call([walker] { walker->WalkSAnimation(); })
            .Interval(kStep)
            .Append(Tween().LocalMoveX(walker->Object(), x, seconds).Linear());
    }

    void DoGirlLoop() {
        const Ref<Enermy> walker = girl;
        TweenSequence walk = Tween().Sequence().Keyed(girl);
        walk = Walk(walk, walker, 2.48f, 2.25f);
        walk.Call([walker] {
                SetLocalAngleY(walker->Object(), -90);
                walker->IdleAnimation();
            })
            .Interval(Pause());
        walk = Walk(walk, walker, -3.44f, 2.25f);
        walk.Call([walker] {
                SetLocalAngleY(walker->Object(), 90);
                walker->IdleAnimation();
            })
            .Interval(Pause())
            .Call([this, walker] {
                walker->WalkSAnimation();
                isGirlOut = true;
            })
            .Interval(kStep)
            .Append(Tween().LocalMoveX(walker->Object(), 6.48f, 4).Linear())
            .Call([walker] { Hide(walker->Object()); });
    }

    /// At the end of a leg: he turns for the next one, unless the wolves are out, when his pacing ends there.
    TweenSequence Turn(TweenSequence sequence, float yaw) {
        // The count is read when the leg ends, not when the sequence is built. This covers the 0.1
        // seconds between the third switch event and DoWolfAppear: a leg that ends in that gap
        // must not lead into the next.
        return sequence.Call([this, yaw] {
            if (shootCount < kWolvesAt) {
                SetLocalAngleY(target->Object(), yaw);
            } else {
                Tween().Kill(target);
            }
            target->IdleAnimation();
        });
    }

    void DoTargetLoop() {
        // The random pauses are drawn here, while the sequence is built. Five legs of 3.1 seconds,
        // one of 4.1, the opening second, a fixed pause of 1 and four random ones of 0.5 to 1.5
        // bring him out after 23.6 to 27.6 seconds; the loss follows 2 seconds later.
        TweenSequence pace = Tween().Sequence().Keyed(target).Interval(1);
        pace = Turn(Walk(pace, target, -1.7f, 3), 105);
        pace = Turn(Walk(pace.Interval(Pause()), target, 4.6f, 3), -105);
        pace = Turn(Walk(pace.Interval(Pause()), target, -1.7f, 3), 105);
        pace = Turn(Walk(pace.Interval(1), target, 4.6f, 3), -105);
        pace = Turn(Walk(pace.Interval(Pause()), target, -1.7f, 3), 105);
        pace = Walk(pace.Interval(Pause()), target, 6.6f, 4);
        // He has walked out.
        pace.Call([this] { Invoke(this, kLoseDelay, [] { Lose(); }); });
    }

    void OnSwitchTurn() {
        ++shootCount;
        if (shootCount == kBlockerAt) Hide(blocker);
        // Later events still raise the count but go no further, so the wolves are sent once.
        if (shootCount != kWolvesAt) return;
        for (const Ref<SceneObject> wolf : wolves) AnimatorOf(wolf)->SetSpeed(1);
        Tween().DelayedCall(kStep, [this] { DoWolfAppear(); }).Keyed(this);
    }

    void DoWolfAppear() {
        // Has to come before the runs are set up: SetOn reads the victim's position once, and a
        // target still pacing would be elsewhere when the wolf arrives.
        Tween().Kill(target);
        target->IdleAnimation();
        for (size_t i = 0; i < wolves.size(); ++i) {
            if (i == 0) {
                SetOn(wolves[i], target, 0, 0.25f, "isAttacking", fakeHurtObjects[0]);
            } else if (i == 1 && girl->Object()->LocalPosition().x > kGirlAway && isGirlOut) {
                // Position alone would not do, since her first walk also takes her past 1.5, to
                // 2.48. On the last walk she covers 9.92 units in 4 seconds and passes 1.5 after
                // about 2.
                SetOn(wolves[i], target, 0.25f, 0.5f, "isAttack-Idle", {});
            } else if (i == 1) {
                Tween().Kill(girl);
                girl->IdleAnimation();
                SetOn(wolves[i], girl, 0.25f, 0.5f, "isAttacking", fakeHurtObjects[1]);
            } else {
                SetOn(wolves[i], target, 0.5f, 0.75f, "isAttack-Idle", fakeHurtObjects[0], true);
            }
        }
    }

    /// One wolf's run at its victim, and its bite, which lets its killer fall.
    void SetOn(Ref<SceneObject> wolf, Ref<Enermy> victim, float earliest, float latest, std::string attack,
               Ref<RigidBody> killer, bool last = false) {
        const Ref<Animator> animator = AnimatorOf(wolf);
        animator->SetBool("isRunning", true);
        const Vec3 goal = victim->Object()->Position();
        Vec3 towards = goal - wolf->Position();
        towards.y = 0;
        // A wolf level with its victim on both x and z has no direction to face, so it keeps its
        // rotation.
        if (Distance(towards, {}) > 0) wolf->SetRotation(LookRotation(towards));
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(Random::Range(earliest, latest))
            .Append(Tween().Move(wolf, goal, kRunSeconds).Linear())
            .Call([animator, attack] {
                animator->SetBool("isRunning", false);
                animator->SetBool(attack, true);
                animator->SetSpeed(kBiteSpeed);
            })
            .Interval(kBiteSeconds)
            .Call([this, wolf, animator, attack, killer, last] {
                animator->SetSpeed(1);
                // Empty for the second wolf when the girl has got away: it still bites at the
                // target but releases nothing.
                if (killer) killer->SetKinematic(false);
                wolf->SetParent(Object());
                animator->SetBool(attack, false);
                animator->SetBool("isHowling", true);
                // With three wolves, the last one's bite ends 2.25 to 2.5 seconds after they are
                // sent, the second's by 2.25 and the first's by 2. The start ranges must stay in
                // this order, or this would cut off a wolf that has yet to drop its killer.
                if (last) Tween().Kill(this);
            });
    }

    void OnTargetDead() {
        Invoke(this, kWinDelay, [this] {
            // The flag is read when the delay ends, not when he dies, so a girl who dies within
            // those 2.1 seconds still denies the win.
            if (!isGirlDead) Win();
        });
    }

    void OnGirlDead() {
        isGirlDead = true;
        Invoke(this, kLoseDelay, [] { Lose(); });
    }
};

REGISTER_COMPONENT(Stage237)

}  // namespace
