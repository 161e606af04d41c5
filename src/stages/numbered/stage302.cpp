/*
 * Runs two characters on timed tweens while the stones may be shot at different moments, and
 * settles each fall by when the stone broke. StartStage sends both through Run; the landing
 * callbacks and OnRockBroke share a broken flag for each stone and a landed flag for each runner,
 * which decide where a fall starts. The end of the villain's drift calls Lose; the boat moves
 * apart from all this on its own sequence.
 */
#include "stages/script.h"

namespace {

/// A girl and then the villain run to the river and leap onto two stepping stones, she onto the right and he onto
/// the left. A stone that is shot drops whoever stands on it into the river, to drift away; a villain who drifts off
/// is gone. Shooting the trunk sends the boat over the bank and down the river.
class Stage302 final : public Component {
    static constexpr float kGirlDelay = 1;
    static constexpr float kTargetDelay = 0.5f;
    static constexpr float kRunSeconds = 0.5f;
    static constexpr float kJumpSeconds = 0.25f;
    static constexpr float kJumpHeight = 1.5f;
    static constexpr Vec3 kGirlBank{-2.93f, -3.28f, 13.23f};
    static constexpr Vec3 kGirlStone{-1.23f, -2.87f, 6.95f};
    static constexpr Vec3 kTargetBank{-5.33f, -3.31f, 10.63f};
    static constexpr Vec3 kTargetStone{-5.33f, -2.86f, 5.32f};
    static constexpr float kWaterY = -4.33f;
    static constexpr float kSinkSeconds = 0.125f;
    static constexpr float kDriftTo = -23;
    static constexpr float kDriftSeconds = 2.5f;

    Ref<SwitchObject> trunk;
    Ref<SwitchObject> rightRock;
    Ref<SwitchObject> leftRock;
    Ref<Enermy> target;
    Ref<Enermy> girl;
    Ref<SceneObject> boat;
    // Stretches the runs and leaps but not the waits before them. At 2, she starts 1.0 s after the
    // tap and lands at 2.5; he starts at 1.5 and lands at 3.0.
    float _timescale = 2;
    FIELDS(trunk, rightRock, leftRock, target, girl, boat, _timescale)

    bool _isGirlLeftLand = false;
    // Set only by landing on a whole stone, so OnRockBroke can tell a runner standing there from
    // one on the bank or in the air.
    bool _isTargetLeftLand = false;
    bool _isLeftRockBroke = false;
    bool _isRightRockBroke = false;

    void Enabled() override {
        ListenWhileEnabled(trunk->SwitchEvent, &Stage302::OnTrunkBroke);
        ListenWhileEnabled(rightRock->SwitchEvent, &Stage302::OnRockBroke);
        ListenWhileEnabled(leftRock->SwitchEvent, &Stage302::OnRockBroke);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage302::StartStage);
        ListenWhileEnabled(girl->OnDead, &Stage302::OnGirlDead);
        ListenWhileEnabled(target->OnDead, &Stage302::OnTargetDead);
    }

    void StartStage() {
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(kGirlDelay)
            .Call([this] { DoGirlRun(); })
            .Interval(kTargetDelay)
            .Call([this] { DoTargetRun(); });
    }

    /// Runs to the bank, and then leaps for the stone unless it is already gone.
    void Run(Ref<Enermy> runner, Vec3 bank, Vec3 stone, const bool& stoneBroken, std::function<void()> landed) {
        runner->RunAnimation();
        const Ref<SceneObject> body = runner->Object();
        Tween()
            .Sequence()
            .Keyed(body)
            .Append(Tween().LocalMove(body, bank, _timescale * kRunSeconds).Linear())
            .Call([this, runner, body, stone, &stoneBroken, landed] {
                runner->IdleAnimation();
                // Read through a reference as the run ends, so the flag passed in must be a member
                // and not a temporary. If the stone is gone by now, the runner stays on the bank
                // and landed is not called.
                if (stoneBroken) return;
                Tween()
                    .Sequence()
                    .Keyed(body)
                    .Append(Tween().LocalJump(body, stone, kJumpHeight, 1, _timescale * kJumpSeconds).Linear())
                    .Call(landed);
            });
    }

    void DoGirlRun() {
        Run(girl, kGirlBank, kGirlStone, _isRightRockBroke, [this] { OnGirlFinishJump(); });
    }
    void DoTargetRun() {
        Run(target, kTargetBank, kTargetStone, _isLeftRockBroke, [this] { OnTargetFinishJump(); });
    }

    /// Into the river, and away downstream.
    TweenSequence Fall(Ref<SceneObject> body) {
        // Takes 2.625 s: 0.125 down to the water, then 2.5 along. The sequence is returned so that
        // a caller can add what follows the drift.
        return Tween()
            .Sequence()
            .Keyed(body)
            .Append(Tween().LocalMoveY(body, kWaterY, kSinkSeconds).Linear())
            .Append(Tween().LocalMoveX(body, kDriftTo, kDriftSeconds).Linear());
    }

    void OnGirlFinishJump() {
        if (_isRightRockBroke) {
            Fall(girl->Object());
        } else {
            _isGirlLeftLand = true;
        }
    }

    void OnTargetFinishJump() {
        // The stone may have gone during the leap, after Run checked it. Shot at 2.7 s, it drops
        // him as he lands at 3.0, and the loss comes at 5.625.
        if (_isLeftRockBroke) {
            Fall(target->Object()).Call([] { Lose(); });
        } else {
            _isTargetLeftLand = true;
        }
    }

    void OnRockBroke(bool, Ref<SceneObject> rock) {
        // Both stones report here, so the object tells which it was. The flag is set even when
        // nobody stands there yet, for Run and the landing to read.
        if (leftRock && rock == leftRock->Object()) {
            _isLeftRockBroke = true;
            if (_isTargetLeftLand && !target->IsDead()) Fall(target->Object()).Call([] { Lose(); });
        }
        if (rightRock && rock == rightRock->Object()) {
            _isRightRockBroke = true;
            if (_isGirlLeftLand && !girl->IsDead()) Fall(girl->Object());
        }
    }

    void OnTrunkBroke() {
        // Removed first, so that another hit does not launch the boat again.
        trunk->SwitchEvent.Remove(this, &Stage302::OnTrunkBroke);
        // Each Join plays along with the Append before it, so the whole trip takes 3.825 s: the
        // boat starts its plunge at 0.95, ends it at 1.45, and drifts for the last 2.25.
        Tween()
            .Sequence()
            .Keyed(boat)
            .Append(Tween().LocalRotate(boat, {4.95f, 19.2f, -21.3f}, 0.1f).Linear())
            .Append(Tween().LocalMove(boat, {7.48f, 5, -1.5f}, 0.5f).Linear())
            .Append(Tween().LocalRotate(boat, {-63.5f, 19.2f, -21.3f}, 0.35f).Linear())
            .Append(Tween().LocalMove(boat, {7.48f, -3.91f, -5.03f}, 0.5f).Linear())
            .Join(Tween().LocalRotate(boat, {-30, 0, 0}, 0.5f).Linear())
            .Append(Tween().LocalRotate(boat, {15, 0, 0}, 0.125f).Linear())
            .Join(Tween().LocalMove(boat, {7.5f, -2.51f, -7}, 0.125f).Linear())
            .Append(Tween().LocalMove(boat, {7.5f, -2.01f, -23.9f}, 2.25f).Linear())
            .Join(Tween().LocalRotate(boat, {0, 0, 0}, 0.25f).Linear());
    }

    void OnGirlDead() { girl->SetIsDead(true); }
    void OnTargetDead() { target->SetIsDead(true); }
};

REGISTER_COMPONENT(Stage302)

}  // namespace
