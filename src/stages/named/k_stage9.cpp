#include "stages/script.h"

namespace {

/// A zone round a charge that is armed for good once the detonator, "ActiveTNT", has dropped into it.
class KTNTObject final : public Component {
public:
    bool CanKillTarget() const { return _canKillTarget; }
    void SetCanKillTarget(bool armed) { _canKillTarget = armed; }

private:
    bool _canKillTarget = false;
    FIELDS(_canKillTarget)

    void TriggerEnter(Ref<Collider> other) override {
        if (other->Object()->Name() == "ActiveTNT") _canKillTarget = true;
    }
};

REGISTER_COMPONENT(KTNTObject)

/// A barrel, a rope and a charge behind a rock. Shot, the barrel only goes up harmlessly. Shot before it is armed,
/// the charge only takes the rope with it; armed, it also flings the rock.
class KStage9 final : public Component {
    Ref<SwitchObject> Barrel;
    Ref<SwitchObject> RopeFake;
    Ref<RopeLine> Rope;
    Ref<RigidBody> BarelBody;
    LayerMask Mask;
    bool _dropBarrel = false;
    /// Kinematic until the charge flings it.
    Ref<RigidBody> RockBody;
    Ref<SwitchObject> TNT;
    Ref<KTNTObject> TNTTrigger;
    Vec3 RockForce{};
    bool ShouldCheckShowHint = true;
    FIELDS(Barrel, RopeFake, Rope, BarelBody, Mask, _dropBarrel, RockBody, TNT, TNTTrigger, RockForce,
           ShouldCheckShowHint)

    void FirstActive() override {
        Listen(Barrel->SwitchEvent, &KStage9::Explose);
        Listen(TNT->SwitchEvent, &KStage9::BreakingTNT);
    }

    void Explose(bool, Ref<SceneObject> barrel) { SpawnBlast(barrel->Position() + Vec3{0, 1, -1}, Object()); }

    void BreakingTNT() {
        RopeFake->Object()->SetActive(false);
        if (!TNTTrigger->CanKillTarget()) return;
        RockBody->Object()->SetParent(Object());
        RockBody->SetKinematic(false);
        RockBody->AddForce(RockForce);
    }

    void Frame() override {
        if (!ShouldCheckShowHint || !TNTTrigger->CanKillTarget()) return;
        HintIndicator::ShowAimByIndex(2);
        ShouldCheckShowHint = false;
    }
};

REGISTER_COMPONENT(KStage9)

/// A stone that kills until it first meets "ChangeStoneLayer", and is harmless from then on.
class KStone final : public Component {
    void CollisionEnter(const Collision& collision) override {
        if (!collision.object || collision.object->Name() != "ChangeStoneLayer") return;
        Object()->SetLayer(0);
        if (const Ref<HurtObject> edge = Get<HurtObject>()) DestroyComponent(edge);
    }
};

REGISTER_COMPONENT(KStone)

/// A stage whose building blocks do all the work.
class KStage10 final : public Component {};

REGISTER_COMPONENT(KStage10)

}  // namespace
