/*
 * Runs each man as a routine: swing his door open, follow a path, wait at the start of his second
 * path, open the other door and follow that path. The two routines share both doors, and whichever
 * opens a door first takes away its tap handler. Triggers on the hurt layer, the board and the
 * switch merely set flags or stop a routine; the running paths and Frame poll those flags. The win
 * is scheduled once, when both death flags are up.
 */
#include "blocks/sensors/custom_collision_handle.h"
#include "blocks/switches/touchable_object.h"
#include "stages/script.h"

namespace {

/// Two villains, one upstairs and one down, each behind a door. Shot, a door lets its man out along his way; at its
/// end he opens the other door and goes on. The man downstairs cannot get out while the board is nailed across his
/// door. The spike stops the upstairs man where he stands. Won 2 s after both have been hit.
class Stage157Singleton final : public Component {
    static constexpr Vec3 kFacingCamera{0, 180, 0};
    static constexpr float kWinDelay = 2;

    Ref<TouchableObject> _doorTop;
    Ref<TouchableObject> _doorBot;
    Ref<TouchableObject> _switcher;
    Ref<TouchableObject> _board;
    Ref<SceneObject> _topEnemy;
    Ref<SceneObject> _botEnemy;
    // Paths 1 and 3 are the first and second way of the man downstairs, 2 and 4 those of the man
    // upstairs.
    Ref<PathTween> _tweenPath1;
    Ref<PathTween> _tweenPath2;
    Ref<PathTween> _tweenPath3;
    Ref<PathTween> _tweenPath4;
    Ref<RigidBody> _spikeRB;
    FIELDS(_doorTop, _doorBot, _switcher, _board, _topEnemy, _botEnemy, _tweenPath1, _tweenPath2, _tweenPath3,
           _tweenPath4, _spikeRB)

    Ref<CustomCollisionHandle> _topEnemyCollisionHandle;
    Ref<CustomCollisionHandle> _botEnemyCollisionHandle;
    bool _isBoardBroken = false;
    bool _isSpikeDropped = false;
    bool _flag = false;
    bool _isTopEnemyDied = false;
    bool _isBotEnemyDied = false;
    RoutineHandle _botDoorProcess;

    static void SetRunAnimation(Ref<SceneObject> person) {
        const Ref<Animator> animator = AnimatorOf(person);
        animator->SetFloat("Speed_f", 1);
        animator->SetBool("Static_b", true);
    }

    static void SetIdleAnimation(Ref<SceneObject> person) {
        const Ref<Animator> animator = AnimatorOf(person);
        animator->SetBool("Jump_b", false);
        animator->SetFloat("Speed_f", 0);
    }

    void FirstActive() override {
        _topEnemyCollisionHandle = _topEnemy->Get<CustomCollisionHandle>();
        _botEnemyCollisionHandle = _botEnemy->Get<CustomCollisionHandle>();
        _doorBot->onTouchEvent.Set(this, &Stage157Singleton::OnDoorBotTouched);
        _doorTop->onTouchEvent.Set(this, &Stage157Singleton::OnDoorTopTouched);
        _switcher->onTouchEvent.Set(this, &Stage157Singleton::OnSwitcherTouched);
        _board->onTouchEvent.Set(this, &Stage157Singleton::OnBoardTouched);
        _topEnemyCollisionHandle->onTriggerEnterEvent.Set(this, &Stage157Singleton::OnTopEnemyTriggerEnter);
        _botEnemyCollisionHandle->onTriggerEnterEvent.Set(this, &Stage157Singleton::OnBotEnemyTriggerEnter);
    }

    void OnBoardTouched() {
        _isBoardBroken = true;
        ShowHintAfter(this, 0.5f, 2);
    }

    void OnSwitcherTouched() {
        if (const auto turn = _switcher->Object()->GetInChildren<RotationTween>(Search::All)) turn->SetEnabled(true);
        _spikeRB->SetKinematic(false);
        _isSpikeDropped = true;
    }

    void OnDoorTopTouched() {
        // Cleared before the routine starts, so that a second tap cannot run it twice on the same
        // man.
        _doorTop->onTouchEvent.Clear();
        Start(IEProcessTopDoor());
        ShowHintAfter(this, 2.5f, 3);
    }

    void OnDoorBotTouched() {
        _doorBot->onTouchEvent.Clear();
        _botDoorProcess = Start(IEProcessBotDoor());
    }

    void OnTopEnemyTriggerEnter(Ref<Collider> other, Ref<SceneObject>) {
        if (other->Object()->Layer() != Layers::HURT_OBJECT) return;
        _isTopEnemyDied = true;
        _topEnemyCollisionHandle->onTriggerEnterEvent.Clear();
    }

    void OnBotEnemyTriggerEnter(Ref<Collider> other, Ref<SceneObject>) {
        if (other->Object()->Layer() != Layers::HURT_OBJECT) return;
        _isBotEnemyDied = true;
        // Ends the sequence, so a man hit on his first path is not put upright by StandAt or sent
        // on to the other door. The path tween is ended separately, by the stopWhen test that
        // reads the flag set above.
        _botDoorProcess.Stop();
        _botEnemyCollisionHandle->onTriggerEnterEvent.Clear();
    }

    /// Opens a door and waits until it stands open; it takes no tap after that.
    Wait OpenDoor(Ref<TouchableObject> door) {
        const Ref<RotationTween> swing = door->Object()->Get<RotationTween>();
        swing->PlayForward();
        // This matters most for the door a man opens from the far side: a later tap on it would
        // otherwise start the other man's routine.
        door->onTouchEvent.Clear();
        // Nothing is awaited here. The caller has to co_await the result, or the man would set off
        // while the door is still swinging.
        return Seconds(swing->Duration());
    }

    /// The man goes where the path's own object goes; `stopWhen` cuts the run short.
    TweenHandle RunPath(Ref<PathTween> path, Ref<SceneObject> person, std::function<bool()> stopWhen = {}) {
        SetRunAnimation(person);
        path->Play();
        const Ref<SceneObject> guide = path->Object();
        return path->Motion().OnUpdate([path, person, guide, stopWhen] {
            // Tested before the guide's position is copied, so the man keeps the place he had at
            // the previous update.
            if (stopWhen && stopWhen()) {
                path->Kill();
                return;
            }
            person->SetPosition(guide->Position());
            person->SetRotation(guide->Rotation());
        });
    }

    void StandAt(Ref<SceneObject> person, Ref<PathTween> next) {
        // The next path's object has not moved yet and marks where that path begins, so the
        // following run starts without a jump.
        person->SetPosition(next->Object()->Position());
        person->SetAngles(kFacingCamera);
        SetIdleAnimation(person);
    }

    void StandStill(Ref<SceneObject> person) {
        person->SetAngles(kFacingCamera);
        SetIdleAnimation(person);
    }

    Routine IEProcessBotDoor() {
        co_await OpenDoor(_doorBot);
        // Read after the swing, so a board broken while the door is opening still counts. If it is
        // still nailed on, the routine ends for good, as the door's tap handler is already gone.
        if (!_isBoardBroken) co_return;
        co_await RunPath(_tweenPath1, _botEnemy, [this] { return _isBotEnemyDied; });
        StandAt(_botEnemy, _tweenPath3);
        co_await OpenDoor(_doorTop);
        co_await RunPath(_tweenPath3, _botEnemy);
        StandStill(_botEnemy);
    }

    Routine IEProcessTopDoor() {
        co_await OpenDoor(_doorTop);
        co_await RunPath(_tweenPath2, _topEnemy);
        StandAt(_topEnemy, _tweenPath4);
        co_await OpenDoor(_doorBot);
        // The test reads a flag instead of waiting for an event, so a spike dropped before this
        // run counts too: the first update ends the run and he stays near its start.
        co_await RunPath(_tweenPath4, _topEnemy, [this] { return _isSpikeDropped; });
        StandStill(_topEnemy);
    }

    void Frame() override {
        // The _flag test keeps the following frames from scheduling further wins during the 2 s
        // wait.
        if (!_isBotEnemyDied || !_isTopEnemyDied || _flag) return;
        // Outside the RACE state _flag stays down, so the check is made again on the next frame.
        if (GameManager::Instance()->State() != EGameState::RACE) return;
        _flag = true;
        // Unscaled, so slowed or stopped game time does not stretch the wait.
        Tween().DelayedCall(kWinDelay, [] { Win(); }).Unscaled().Keyed(this);
    }
};

REGISTER_COMPONENT(Stage157Singleton)

}  // namespace
