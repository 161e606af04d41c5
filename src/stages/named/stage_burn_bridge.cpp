/*
 * One shot at the torch runs a timed chain that ends in one of two routines. The trampoline's
 * state is read only when the bridge bursts, 2.5 seconds after the shot, so breaking it during the
 * burn still counts. FallToDeath hands the villain to physics and wins the stage, while BounceAway
 * scripts his leap to the ground beyond and loses it. A second component holds a separate leap
 * that also loses.
 */
#include "stages/script.h"

namespace {

/// A torch burns the bridge from under the villain. Unless the trampoline below is gone by then, he bounces to safety.
class StageBurnBridge final : public Component {
    static constexpr float kSafeGroundZ = 2;

    List<Ref<SceneObject>> bridge;
    Ref<SceneObject> firePS;
    Ref<SwitchObject> torche;
    Ref<Animator> enemyAnimator;
    Ref<SwitchObject> trampoline;
    Ref<SceneObject> Hips_jnt;
    FIELDS(bridge, firePS, torche, enemyAnimator, trampoline, Hips_jnt)

    bool isTrampolineBroken = false;
    bool _isTorchDown = false;

    void Enabled() override {
        ListenWhileEnabled(torche->SwitchEvent, &StageBurnBridge::TriggerTorche);
        ListenWhileEnabled(trampoline->SwitchEvent, &StageBurnBridge::TriggerTrampoline);
        enemyAnimator->SetFloat("Speed_f", 0.5f);
        isTrampolineBroken = false;
    }

    void TriggerTorche() {
        // The flag goes up with the first shot and stays up, so later shots cannot start a second
        // burn alongside it.
        if (!std::exchange(_isTorchDown, true)) Start(C_TriggerTorche());
    }

    void TriggerTrampoline() {
        isTrampolineBroken = true;
        for (const Ref<SceneObject> part : trampoline->Object()->Children()) BurstOrExplode(part);
    }

    Routine C_TriggerTorche() {
        Tween().LocalRotate(torche, {0, 0, 85}, 0.6f).Linear();
        co_await Seconds(0.5f);
        Show(firePS);
        co_await Seconds(2);
        for (const Ref<SceneObject> piece : bridge) BurstOrExplode(piece);
        Hide(firePS);
        // Ends a tween still moving him before physics or the jump takes over.
        Tween().Kill(TransformOf(enemyAnimator));
        Hide(Hips_jnt);
        Start(isTrampolineBroken ? FallToDeath(enemyAnimator) : BounceAway(enemyAnimator));
    }

    Routine FallToDeath(Ref<SceneObject> enemy) {
        enemy->Get<RigidBody>()->SetKinematic(false);
        co_await Seconds(0.1f);
        Show(Hips_jnt);
        for (const Ref<RigidBody> body : BodiesOf(enemy)) {
            body->SetMass(body->Mass() * 0.01f);
            body->SetGravity(true);
            body->Halt();
        }
        enemyAnimator->SetEnabled(false);
        // The counter drops even when the test fails: 1 passes and leaves 0, while 0 fails and
        // leaves -1. A missing component skips the blood but not the win.
        if (const Ref<Enermy> target = enemy->Get<Enermy>(); target && target->BloodNumber-- > 0) {
            target->GameClear(false);
            const Ref<SceneObject> blood = SpillBloodBesideHip(enemy);
            // Kept hidden while he falls, then moved to wherever his hip has got to 0.7 seconds
            // later.
            Hide(blood);
            co_await Seconds(0.7f);
            blood->SetPosition(target->GetHip()->Position());
            Show(blood);
        }
        // Reached with or without blood, so the win comes about 1.8 seconds into the routine with
        // it and 1.1 without.
        co_await Seconds(1);
        Win();
    }

    Routine BounceAway(Ref<SceneObject> enemy) {
        const Ref<RigidBody> body = enemy->Get<RigidBody>();
        trampoline->Get<Collider>()->SetEnabled(false);
        co_await Seconds(0.1f);
        body->SetKinematic(false);
        enemyAnimator->SetBool("Grounded", false);
        co_await Seconds(0.4f);
        enemyAnimator->SetBool("Grounded", true);
        enemyAnimator->SetBool("Jump_b", true);
        co_await Seconds(0.2f);
        enemyAnimator->SetBool("Jump_b", false);
        enemyAnimator->SetFloat("Speed_f", 0);
        // Physics lets go of him again before the jump, so gravity does not pull against the
        // tween.
        body->SetKinematic(true);
        enemy->Get<Collider>()->SetTrigger(true);
        // Runs alongside the jump awaited below: the turn begins after 0.25 seconds and ends at
        // 0.55.
        Invoke(this, 0.25f, [this, enemy] { Tween().LocalRotate(enemy, {0, 180, 0}, 0.3f).Linear(); });
        co_await Tween().LocalJump(enemy, {enemy->Position().x, 0, kSafeGroundZ}, 5, 1, 1).Linear();
        LoseAfter(this, 2);
    }
};

/// For a template to call: the villain leaps on the spot, lands unhurt, and the stage is lost.
class EnemyStageBurnBridge final : public Component {
    void Bounce() {
        // Only x and z are used; the landing height is 0 wherever he starts.
        const Vec3 at = Object()->Position();
        Tween().LocalJump(Object(), {at.x, 0, at.z}, 6, 1, 2).Linear().OnComplete([this] {
            Get<Animator>()->SetBool("Grounded", true);
            Get<Animator>()->SetFloat("Speed_f", 0);
            LoseAfter(this, 1);
        });
    }
    CALLS(Bounce)
};

REGISTER_COMPONENT(StageBurnBridge)
REGISTER_COMPONENT(EnemyStageBurnBridge)

}  // namespace
