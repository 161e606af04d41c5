#include "stages/script.h"

namespace {

/// The spike that the villain must be thrown onto: the first body of a character to strike it kills him.
class Spike299 final : public Component {
    static constexpr float kWinDelay = 2;

    Ref<Enermy> target;
    FIELDS(target)

    bool isDead = false;

    void CollisionEnter(const Collision& hit) override {
        if (isDead || !hit.object || hit.object->Layer() != Layers::ENERMY) return;
        isDead = true;
        target->DeadWithOutCallGameEnd(true);
        Invoke(this, kWinDelay, [] { Win(); });
    }
};

/// A villain and a girl sit on two chairs, and a charge hangs on a rope that runs over a pulley to a box held by a
/// stopper. The charge blows up whoever it hangs beside: high on the right, him and his chair; low, the girl.
class Stage299 final : public Component {
    static constexpr int kPoseSeated = 1;
    static constexpr Vec3 kBoxPush{-5, -3.5f, 0};
    static constexpr Vec3 kChairPush{300, 350, 0};
    static constexpr Vec3 kGirlChairPush{700, 550, 0};
    static constexpr Vec3 kBodyPush{700, 350, 0};
    static constexpr float kLoseDelay = 2;

    Ref<SwitchObject> stopper;
    Ref<SwitchObject> ropeSwitch;
    Ref<SceneObject> box;
    Ref<Enermy> target;
    Ref<Enermy> girl;
    Ref<RigidBody> chairBody;
    Ref<RigidBody> chairGirlBody;
    Ref<SwitchObject> tnt;
    Ref<Animator> targetAnimator;
    Ref<Animator> girlAnimator;
    FIELDS(stopper, ropeSwitch, box, target, girl, chairBody, chairGirlBody, tnt, targetAnimator, girlAnimator)

    void Enabled() override {
        ListenWhileEnabled(stopper->SwitchEvent, &Stage299::OnStoperBroken);
        ListenWhileEnabled(ropeSwitch->SwitchEvent, &Stage299::OnRopeCut);
        ListenWhileEnabled(tnt->SwitchEvent, &Stage299::OnTntExplosed);
        Sit(targetAnimator, 1.5f);
        Sit(girlAnimator, 0.75f);
    }

    static void Sit(Ref<Animator> animator, float speed) {
        StrikePose(animator->Object(), kPoseSeated);
        animator->SetSpeed(speed);
    }

    void OnStoperBroken() { box->Get<RigidBody>()->SetVelocity(kBoxPush); }

    void OnRopeCut() { ropeSwitch->Object()->SetActive(false); }

    void OnTntExplosed() {
        if (Charge().x > 1.6f && Charge().y > 7) {
            chairBody->SetKinematic(false);
            chairBody->AddForce(kChairPush);
            for (const Ref<RigidBody> body : BodiesOf(target)) {
                // A line that this stage has always logged; it stays.
                Log::Info("OnTntExplosed");
                targetAnimator->SetEnabled(false);
                body->SetKinematic(false);
                body->AddForce(kBodyPush);
            }
        }
        if (Charge().y < 4) {
            chairGirlBody->SetKinematic(false);
            chairGirlBody->AddForce(kGirlChairPush);
            // Once for each of her bodies, as it always was: one blood effect and one death report a body.
            for (const Ref<RigidBody> body : BodiesOf(girl)) {
                // A line that this stage has always logged; it stays.
                Log::Info("OnTntExplosed");
                girl->SetEnabled(false);
                body->SetKinematic(false);
                body->AddForce(kBodyPush);
                girl->DeadWithOutCallGameEnd(true);
                Invoke(this, kLoseDelay, [] { Lose(); });
            }
        }
    }

    Vec3 Charge() const { return tnt->Object()->LocalPosition(); }
};

REGISTER_COMPONENT(Spike299)
REGISTER_COMPONENT(Stage299)

}  // namespace
