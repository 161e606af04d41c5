#include "stages/script.h"

namespace {

/// A crane holds a phone booth over the villain. With the tree felled across his way out he cannot dodge it, and the
/// booth tips onto him; otherwise he steps clear, and the crane's brake stops the booth.
class StageDropPhoneBooth final : public Component {
    static constexpr float kTreeFallSeconds = 1;
    static constexpr Vec3 kTipTorque{30, 0, 0};
    static constexpr float kDodgeZ = -1.5f;
    static constexpr float kDodgeSeconds = 1.75f;

    Ref<SwitchObject> tree;
    Ref<SwitchObject> crane;
    Ref<SceneObject> phoneBooth;
    Ref<Animator> enemyAnimator;
    bool isBlocked = false;
    FIELDS(tree, crane, phoneBooth, enemyAnimator, isBlocked)

    void Enabled() override {
        isBlocked = false;
        ListenWhileEnabled(tree->SwitchEvent, &StageDropPhoneBooth::TriggerTree);
        ListenWhileEnabled(crane->SwitchEvent, &StageDropPhoneBooth::TriggerCrane);
    }

    void TriggerTree() {
        Tween().LocalRotate(tree, {0, 0, 90}, kTreeFallSeconds).Eased(Ease::InQuad);
        isBlocked = true;
    }

    void TriggerCrane() { Start(C_TriggerCrane()); }

    Routine C_TriggerCrane() {
        const Ref<RigidBody> booth = phoneBooth->Get<RigidBody>();
        booth->SetKinematic(false);
        if (isBlocked) {
            co_await Seconds(0.2f);
            booth->AddTorque(kTipTorque);
            co_await Seconds(0.3f);
            phoneBooth->Get<Collider>()->SetTrigger(false);
            Crush(enemyAnimator->Object());
            co_await Seconds(1);
            Win();
            co_return;
        }
        enemyAnimator->SetFloat("Speed_f", 0.5f);
        Tween().MoveZ(enemyAnimator, kDodgeZ, kDodgeSeconds).Linear().OnComplete([this] {
            enemyAnimator->SetFloat("Speed_f", 0);
        });
        co_await Seconds(0.75f);
        booth->SetKinematic(true);
        co_await Seconds(2);
        Lose();
    }

    /// Only while he has blood to spill: one already bled out is left as he is.
    static void Crush(Ref<SceneObject> enemy) {
        const Ref<Enermy> target = enemy->Get<Enermy>();
        if (!target || target->BloodNumber-- < 1) return;
        for (const Ref<RigidBody> body : BodiesOf(enemy)) {
            body->SetVelocity({});
            body->SetSpin({});
            body->SetSpinDrag(2);
        }
        target->GameClear(false);
        SpillBloodBesideHip(enemy);
    }
};

REGISTER_COMPONENT(StageDropPhoneBooth)

}  // namespace
