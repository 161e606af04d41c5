#include "stages/script.h"

namespace {

/// The villain of the roped pair. He is slow to end the stage: a blow that takes both loses.
class Stage_108_Enemy final : public Enermy {
public:
    void CheckGameClear() {
        ManualCallDead();
        GoLimp();
        // Longer than her 2 s, and kept so: the two of them dying together must lose.
        WinAfter(this, 3);
    }

private:
    void TriggerEnter(Ref<Collider> other) override {
        if (IsHurtObject(other) && CanDie() && IsArmed(other)) CheckGameClear();
    }
};

/// The lady at the rope's other end.
class Stage_108_Player final : public Enermy {
    void TriggerEnter(Ref<Collider> other) override {
        // A line that this stage has always logged; it stays.
        Log::Debug("{} reached the lady", other->Object()->Name());
        if (IsHurtObject(other) && CanDie() && IsArmed(other)) GameOver(false);
    }
};

/// A rock that shatters on the spikes, by way of its cracked copy.
class Stage_108_Rock final : public Component {
    Ref<SceneObject> Clone;
    FIELDS(Clone)

    void CollisionEnter(const Collision& hit) override {
        if (!hit.object->NameContains("Spike")) return;
        Clone->SetPosition(Object()->Position());
        Show(Clone);
        BurstOrExplode(Clone);
        Hide(Object());
    }
};

/// A villain and a lady hang from one rope over spikes. Each block sends its rock rolling towards the other side,
/// the rope lets both fall, and the gun fires its one bullet along its aim.
class Stage_108 final : public Component {
    static constexpr float kPush = 100;

    Ref<RigidBody> Rock1;
    Ref<RigidBody> Rock2;
    Ref<SwitchObject> Block1;
    Ref<SwitchObject> Block2;
    Ref<SwitchObject> Frope;
    Ref<SwitchObject> Gun;
    Ref<SceneObject> Aim;
    /// Hidden; it flies by itself once shown.
    Ref<SceneObject> Bullet;
    Ref<SceneObject> P1;
    Ref<SceneObject> P2;
    FIELDS(Rock1, Rock2, Block1, Block2, Frope, Gun, Aim, Bullet, P1, P2)

    void Enabled() override {
        ListenWhileEnabled(Block1->SwitchEvent, &Stage_108::ReleaseRock1);
        ListenWhileEnabled(Block2->SwitchEvent, &Stage_108::ReleaseRock2);
        ListenWhileEnabled(Frope->SwitchEvent, &Stage_108::CutRope);
        ListenWhileEnabled(Gun->SwitchEvent, &Stage_108::Shoot);
    }

    void ReleaseRock1() { Release(Rock1, 1); }
    void ReleaseRock2() { Release(Rock2, -1); }

    static void Release(Ref<RigidBody> rock, float side) {
        rock->SetKinematic(false);
        rock->AddForce(rock->Object()->Right() * (side * kPush));
    }

    void CutRope() {
        DetachFromRopes(P1);
        DetachFromRopes(P2);
    }

    void Shoot() {
        Hide(Aim);
        Show(Bullet);
    }
};

REGISTER_COMPONENT(Stage_108_Enemy)
REGISTER_COMPONENT(Stage_108_Player)
REGISTER_COMPONENT(Stage_108_Rock)
REGISTER_COMPONENT(Stage_108)

}  // namespace
