#include "stages/script.h"

namespace {

/// Someone to protect, who dies of any killing object, armed or not.
class Stage_83_Player final : public Enermy {
    void TriggerEnter(Ref<Collider> other) override {
        if (IsHurtObject(other)) GameOver(false);
    }
};

/// The crate of TNT. The spring's top throws it up once; a shot or the bullet sets it off.
class Stage_83_Bomb final : public Component {
public:
    void Explode() {
        PlayBlastSound();
        SpawnBlast(Object()->Position() + kAboveAndInFront, Object()->Parent());
        HurtObj->SetPosition(Object()->Position());
        Show(HurtObj);
        Hide(Object());
    }

private:
    float Force = 0;
    /// Hidden until the crate goes off, and then left where it went off.
    Ref<SceneObject> HurtObj;
    /// The spring's bounce.
    List<Ref<TweenComponent>> Spring;
    FIELDS(Force, HurtObj, Spring)

    bool _jump = false;

    void CollisionEnter(const Collision& hit) override {
        if (!hit.collider->Object()->NameContains("SpringTop") || std::exchange(_jump, true)) return;
        for (const Ref<TweenComponent> bounce : Spring) bounce->PlayForward();
        Get<RigidBody>()->AddForce(Vec3{0, 1, 0} * Force);
        HintIndicator::ShowAimByIndex(3);
    }

    void TriggerEnter(Ref<Collider> other) override {
        if (other->Object()->NameContains("Bullet")) Explode();
    }
};

/// The gun's bullet. It bursts the spring if it gets there.
class Stage_83_bullet final : public Component {
    /// The parts of the spring.
    List<Ref<SceneObject>> Spring;
    FIELDS(Spring)

    void TriggerEnter(Ref<Collider> other) override {
        if (!other->Object()->NameContains("Spring")) return;
        Hide(Object());
        for (const Ref<SceneObject> part : Spring) BurstOrExplode(part);
        BurstOrExplode(other->Object()->Parent());
    }
};

/// A crate of TNT on a block, a spring on a rope and a gun. The block pushes the crate off, a spring under it throws it
/// up, and the crate goes off when it is shot or meets the bullet.
class Stage_83 final : public Singleton<Stage_83> {
    Ref<SwitchObject> Block;
    Ref<RigidBody> Tnt;
    Ref<SwitchObject> TntObject;
    /// The push along the crate's left.
    float Force = 0;
    Ref<SwitchObject> Gun;
    /// The bullet's flight, which plays when its object is shown.
    Ref<TweenComponent> Bullet;
    Ref<SceneObject> Aim;
    Ref<SwitchObject> RopeTrigger;
    Ref<RigidBody> Spring;
    FIELDS(Block, Tnt, TntObject, Force, Gun, Bullet, Aim, RopeTrigger, Spring)

    void Enabled() override {
        ListenWhileEnabled(Block->SwitchEvent, &Stage_83::DropTnt);
        ListenWhileEnabled(Gun->SwitchEvent, &Stage_83::Shoot);
        ListenWhileEnabled(RopeTrigger->SwitchEvent, &Stage_83::CutRope);
        ListenWhileEnabled(TntObject->SwitchEvent, &Stage_83::Explode);
    }

    void DropTnt() { Tnt->AddForce(-Tnt->Object()->Right() * Force); }

    void Shoot() {
        // The gun fires once.
        Gun->SwitchEvent.Remove(this, &Stage_83::Shoot);
        Show(Bullet);
        Hide(Aim);
    }

    void Explode() { TntObject->Get<Stage_83_Bomb>()->Explode(); }

    void CutRope() {
        WeighDown(Spring);
        Hide(RopeTrigger);
        HintIndicator::HideAimByIndex(1);
    }
};

REGISTER_COMPONENT(Stage_83_Player)
REGISTER_COMPONENT(Stage_83_Bomb)
REGISTER_COMPONENT(Stage_83_bullet)
REGISTER_COMPONENT(Stage_83)

}  // namespace
