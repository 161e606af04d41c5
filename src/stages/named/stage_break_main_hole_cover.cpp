/*
 * Runs the stage off two switches and two triggers, which share three flags. A timer sets the
 * villain walking, and the first trigger then picks his second path, so a sign shot after that no
 * longer changes his way. The cover and the hole trigger each check the other's flag, so EnemyDead
 * runs whichever comes second. Only the exit path is watched to its end, where the stage is lost.
 */
#include "stages/script.h"

namespace {

/// A villain strolls along the street towards a burger sign. Shot, the sign lures him across the manhole; shot while
/// he stands on it, the cover throws him into the air. Past a whole sign, or a broken cover, he walks off and is gone.
class StageBreakMainHoleCover final : public Component {
    static constexpr float kSetsOff = 1;
    static constexpr float kWalkSpeed = 1;
    static constexpr Vec3 kThrow{200, 50, 0};

    Ref<SwitchObject> _burgerBoard;
    Ref<SwitchObject> _mainHoleCover;
    Ref<ObjectMovement> _objMovement;
    Ref<SceneObject> _pathExit;
    Ref<SceneObject> _pathDeath;
    Ref<TriggerWithPlayer> _triggerMove1stTimeDone;
    Ref<TriggerWithPlayer> _triggerOnMainHoleCover;
    FIELDS(_burgerBoard, _mainHoleCover, _objMovement, _pathExit, _pathDeath, _triggerMove1stTimeDone,
           _triggerOnMainHoleCover)

    bool _isBurgerSignBroken = false;
    bool _enemyOnHole = false;
    bool _mainCoverBroken = false;

    void Enabled() override {
        ListenWhileEnabled(_burgerBoard->SwitchEvent, &StageBreakMainHoleCover::OnBugerBoardBroken);
        ListenWhileEnabled(_mainHoleCover->SwitchEvent, &StageBreakMainHoleCover::OnMainHoleCoverBroken);
        ListenWhileEnabled(_triggerMove1stTimeDone->TriggerPlayer,
                           &StageBreakMainHoleCover::EnemyGoingToNearBurgerBoard);
        ListenWhileEnabled(_triggerOnMainHoleCover->TriggerPlayer, &StageBreakMainHoleCover::EnemyOnHole);
    }

    void FirstActive() override {
        After(kSetsOff, [this] { _objMovement->MovePathManual(); });
    }

    void OnBugerBoardBroken() { _isBurgerSignBroken = true; }

    void OnMainHoleCoverBroken() {
        _mainCoverBroken = true;
        if (_enemyOnHole) EnemyDead();
    }

    void EnemyGoingToNearBurgerBoard(bool value, Ref<SceneObject>) {
        if (!value) return;
        _objMovement->StopMove();
        // Both tests matter: a whole sign gives him no reason to turn, and a cover already broken
        // sends him to the exit even with the sign down.
        if (_isBurgerSignBroken && !_mainCoverBroken) {
            _objMovement->SetPathManual(_pathDeath, kWalkSpeed);
        } else {
            _objMovement->SetPathManual(_pathExit, kWalkSpeed);
            // Hooked up after StopMove and only on this branch, so the death path cannot end in
            // Lose.
            _objMovement->MoveDone.Add(this, &StageBreakMainHoleCover::EnemyWasExit);
        }
        _objMovement->MovePathManual();
    }

    void EnemyWasExit() {
        _objMovement->MoveDone.Remove(this, &StageBreakMainHoleCover::EnemyWasExit);
        Lose();
    }

    void EnemyOnHole(bool value, Ref<SceneObject>) {
        _enemyOnHole = value;
        if (_mainCoverBroken) EnemyDead();
    }

    void EnemyDead() {
        const Ref<SceneObject> target = _objMovement->Object();
        // The throw carries him on across the trigger's centre: at x 3 with the trigger at x 4 he
        // gets (200, 50, 0), at x 5 he gets (-200, 50, 0). Dead centre counts as the right side.
        const bool fromLeft = target->Position().x < _triggerOnMainHoleCover->Object()->Position().x;
        _objMovement->StopMove();
        target->Get<Enermy>()->GameClear(false);
        const Vec3 force = fromLeft ? kThrow : Vec3{-kThrow.x, kThrow.y, kThrow.z};
        // Old motion is cleared first, so it adds nothing to the throw. Each body takes the full
        // force, not a share of it.
        for (const Ref<RigidBody> body : target->GetAllInChildren<RigidBody>()) {
            body->SetVelocity({});
            body->SetSpin({});
            body->AddForce(force);
        }
    }
};

REGISTER_COMPONENT(StageBreakMainHoleCover)

}  // namespace
