/*
 * Lets two path tweens carry the villains until the switch is touched, then turns the floor parts
 * and pauses both tweens 0.1 s later. Each villain's ground check reports a lost floor through
 * Dropped, which raises his drop flag; the pause callback reads that flag to decide whether he
 * turns to the spike. Hits by hurt objects from either villain go through one handler into a
 * shared count, which Frame polls for the win. FirstActive must have run before Activate, since it
 * fetches the tweens that Activate plays.
 */
#include "blocks/characters/grounding.h"
#include "blocks/sensors/custom_collision_handle.h"
#include "blocks/switches/touchable_object.h"
#include "stages/script.h"

namespace {

/// Two villains walk their ways from the first tap, one above the other. The switch turns the floor parts, and a
/// moment later both stop where they are: one who still stands faces the spike, one whose floor has turned away
/// falls. Won 2 s after a killer has reached both.
class Stage162Singleton final : public BaseActivableObject {
    static constexpr float kStopDelay = 0.1f;
    static constexpr float kWinDelay = 2;

    Ref<TouchableObject> _switch;
    List<Ref<TweenComponent>> _allSwitchRotation;
    Ref<Enermy> _topEnemy;
    Ref<Enermy> _botEnemy;
    Ref<SceneObject> _spike;
    List<Ref<Collider>> _topSwitches;
    List<Ref<Collider>> _botSwitches;
    FIELDS(_switch, _allSwitchRotation, _topEnemy, _botEnemy, _spike, _topSwitches, _botSwitches)

    Ref<PathTween> _topEnemyTween;
    Ref<PathTween> _botEnemyTween;
    Ref<EnemyDropToFloor> _topEnemyDropHandle;
    Ref<EnemyDropToFloor> _botEnemyDropHandle;
    Ref<CustomCollisionHandle> _topEnemyCollisionHandle;
    Ref<CustomCollisionHandle> _botEnemyCollisionHandle;
    int _enemyDied = 0;
    bool _isTopEnemyDrop = false;
    bool _isBotEnemyDrop = false;
    bool _isWinScheduled = false;

    void FirstActive() override {
        _switch->onTouchEvent.Set(this, &Stage162Singleton::OnSwitchTouched);
        const Ref<SceneObject> top = _topEnemy->Object();
        const Ref<SceneObject> bot = _botEnemy->Object();
        _topEnemyTween = top->Get<PathTween>();
        _botEnemyTween = bot->Get<PathTween>();
        _topEnemyDropHandle = top->Get<EnemyDropToFloor>();
        _botEnemyDropHandle = bot->Get<EnemyDropToFloor>();
        _topEnemyCollisionHandle = top->Get<CustomCollisionHandle>();
        _botEnemyCollisionHandle = bot->Get<CustomCollisionHandle>();
        _topEnemyDropHandle->onRaycastFailedCallback.Set(this, &Stage162Singleton::OnTopEnemyDrop);
        _botEnemyDropHandle->onRaycastFailedCallback.Set(this, &Stage162Singleton::OnBotEnemyDrop);
        _topEnemyCollisionHandle->onTriggerEnterEvent.Set(this, &Stage162Singleton::OnEnemyTriggerEnger);
        _botEnemyCollisionHandle->onTriggerEnterEvent.Set(this, &Stage162Singleton::OnEnemyTriggerEnger);
        // The callback captures this, so the drop flag is read at the moment of the pause and not
        // at set-up.
        _topEnemyTween->Motion().OnPause([this] { OnPaused(_topEnemy, _isTopEnemyDrop); });
        _botEnemyTween->Motion().OnPause([this] { OnPaused(_botEnemy, _isBotEnemyDrop); });
    }

    void Activate() override {
        BaseActivableObject::Activate();
        _topEnemyTween->Play();
        _botEnemyTween->Play();
        _topEnemy->WalkStaticAnimation();
        _botEnemy->WalkStaticAnimation();
    }

    void OnSwitchTouched() {
        if (const auto turn = _switch->Object()->GetInChildren<RotationTween>(Search::All)) turn->SetEnabled(true);
        for (const Ref<TweenComponent> part : _allSwitchRotation) part->PlayForward();
        // The delay leaves time for a ground check to fail first. OnPaused looks at the drop flag
        // once, so a villain whose floor goes later has already been turned to the spike when he
        // falls.
        Tween()
            .DelayedCall(kStopDelay,
                         [this] {
                             _topEnemyTween->Pause();
                             _botEnemyTween->Pause();
                         })
            .Unscaled();
    }

    /// One who still stands turns to face the spike along x.
    void OnPaused(Ref<Enermy> enemy, bool dropped) {
        enemy->StopAnimation();
        if (dropped) return;
        const Ref<SceneObject> person = enemy->Object();
        const Vec3 forward = person->Forward();
        // Replaces the x part of his forward direction with the signed distance to the spike.
        // Walking along +x from x = 1 with the spike at x = -2, he gets (-3, 0, 0) and turns
        // round; with the spike at x = 4 he gets (3, 0, 0) and keeps his heading.
        person->SetRotation(LookRotation({_spike->Position().x - person->Position().x, forward.y, forward.z}));
    }

    void OnTopEnemyDrop() { Dropped(_topEnemy, _topSwitches, _isTopEnemyDrop); }
    void OnBotEnemyDrop() { Dropped(_botEnemy, _botSwitches, _isBotEnemyDrop); }

    // The flag comes in by reference, so that setting it here changes the member which OnPaused is
    // given later.
    static void Dropped(Ref<Enermy> enemy, const std::vector<Ref<Collider>>& switches, bool& dropped) {
        enemy->FallingAnimation();
        for (const Ref<Collider> collider : switches) {
            // Switched off so that these colliders cannot hold him up as he falls; empty entries
            // in the list are allowed.
            if (collider) collider->SetEnabled(false);
        }
        dropped = true;
    }

    void OnEnemyTriggerEnger(Ref<Collider> other, Ref<SceneObject> person) {
        if (other->Object()->Layer() != Layers::HURT_OBJECT) return;
        const Ref<EnemyDropToFloor> keeper = person->Get<EnemyDropToFloor>();
        // The enabled ground check doubles as the mark of a villain not yet counted. Without it,
        // one man touching two hurt objects would bring _enemyDied to 2 while the other is still
        // alive.
        if (!keeper || !keeper->IsEnabled()) return;
        keeper->SetEnabled(false);
        ++_enemyDied;
    }

    void Frame() override {
        // Each villain adds at most one to the count, so 2 means both. Outside the RACE state
        // nothing is marked as scheduled, and the test is repeated on the next frame.
        if (_enemyDied != 2 || _isWinScheduled || GameManager::Instance()->State() != EGameState::RACE) return;
        _isWinScheduled = true;
        Tween().DelayedCall(kWinDelay, [] { Win(); }).Unscaled();
    }
};

REGISTER_COMPONENT(Stage162Singleton)

}  // namespace
