/*
 * Plays one timed attack as a coroutine, started by the kennel's switch event. Each step sets
 * animator flags, starts a tween and then waits; the tweens run on beside the waits, so the
 * durations must be kept in step by hand. The animator is fetched once, on first activation, and
 * the coroutine relies on it.
 */
#include "engine/animation/animator.h"
#include "stages/script.h"

namespace {

/// A dog sleeps in its kennel near the villain. Shot, the kennel wakes it: it steps out, barks, and goes for him.
class StageHouseDog final : public Component {
    static constexpr float kShakeSeconds = 0.1f;
    static constexpr float kShakeStrength = 0.075f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90;
    static constexpr float kStepOut = -2;
    static constexpr float kStepSeconds = 0.75f;
    // Shorter than kStepSeconds: the bark starts at 0.4 s, while the dog still slides for another
    // 0.35 s.
    static constexpr float kSteps = 0.4f;
    static constexpr float kBarks = 1.1f;
    static constexpr float kTurnSeconds = 0.1f;
    /// It runs most of the way to him, and a little aside.
    static constexpr float kReach = 0.85f;
    static constexpr Vec3 kAside{-0.3f, 0, 0.3f};
    static constexpr float kRunSeconds = 1.5f;
    static constexpr Vec3 kBloodAt{-0.7f, 2, -1};

    Ref<SwitchObject> _dogHouse;
    Ref<SceneObject> _dog;
    Ref<SceneObject> _player;
    FIELDS(_dogHouse, _dog, _player)

    Ref<Animator> _dogAnimator;

    void Enabled() override { ListenWhileEnabled(_dogHouse->SwitchEvent, &StageHouseDog::DogHouseTrigger); }
    void FirstActive() override { _dogAnimator = _dog->Get<Animator>(); }

    void DogHouseTrigger() {
        Tween().ShakePosition(_dogHouse->Object(), kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness);
        Start(ActiveStage());
    }

    Routine ActiveStage() {
        _dogAnimator->SetBool("isWalking", true);
        Tween().MoveX(_dog, _dog->Position().x + kStepOut, kStepSeconds).Linear();
        co_await Seconds(kSteps);
        _dogAnimator->SetBool("isBarking", true);
        _dogAnimator->SetBool("isWalking", false);
        co_await Seconds(kBarks);
        _dogAnimator->SetBool("isBarking", false);
        _dogAnimator->SetBool("isRunning", true);
        // Read 1.5 s after the shot, once the 0.75 s step is over. The run uses this single
        // reading, so it does not follow him if he moves.
        const Vec3 toHim = _player->Position() - _dog->Position();
        Tween().LookAt(_dog, _dog->Position() + toHim, kTurnSeconds);
        // With him 4 units away along -x, the dog runs 3.4 of them, and kAside makes that 3.7,
        // with 0.3 in z.
        Tween()
            .Move(_dog, _dog->Position() + glm::normalize(toHim) * glm::length(toHim) * kReach + kAside, kRunSeconds)
            .Linear();
        // Matches the length of the move, so that GameClear waits for the dog to arrive.
        co_await Seconds(kRunSeconds);
        _dogAnimator->SetBool("isRunning", false);
        _player->Get<Enermy>()->GameClear(false);
        SplashBlood(_dog->Position() + kBloodAt, Object());
    }
};

REGISTER_COMPONENT(StageHouseDog)

}  // namespace
