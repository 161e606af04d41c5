#include "blocks/hazards/bomb.h"
#include "stages/script.h"
#include "stages/shared/first_hit.h"

namespace {

/// A barrel cut from its rope lands on a seesaw, which flings a crate of TNT up at a bomb. The bomb's blast brings
/// down the slab that shelters the target, and the saw cut from its rope drops through the gap.
class Stage_123 final : public Singleton<Stage_123> {
public:
    /// The barrel has tipped the seesaw.
    void Toss() {
        TntBody->SetKinematic(false);
        TntBody->Halt();
        TntBody->AddForce(Force);
    }

private:
    Ref<RigidBody> SawB;
    Ref<RigidBody> BarrelB;
    Ref<SwitchObject> FRope;
    Ref<SwitchObject> Tnt;
    Ref<RigidBody> TntBody;
    Vec3 Force{};
    Ref<Bomb> Bom;
    Ref<SceneObject> Wall;
    Ref<SceneObject> Fwall;
    Ref<SwitchObject> FRope2;
    Ref<TweenComponent> Saw;
    FIELDS(SawB, BarrelB, FRope, Tnt, TntBody, Force, Bom, Wall, Fwall, FRope2, Saw)

    void Enabled() override {
        ListenWhileEnabled(FRope->SwitchEvent, &Stage_123::CutRope);
        ListenWhileEnabled(FRope2->SwitchEvent, &Stage_123::CutRope2);
        ListenWhileEnabled(Tnt->SwitchEvent, &Stage_123::Explotion);
        ListenWhileEnabled(Bom->ExploseBomb, &Stage_123::Break);
    }

    /// A shot crate only makes a show of it.
    void Explotion(bool, Ref<SceneObject> crate) { BlowUp(crate, kAboveAndInFront); }

    void CutRope() { WeighDown(BarrelB); }

    /// The saw spins on for a second as it falls.
    void CutRope2() {
        WeighDown(SawB);
        After(1, [saw = Saw] {
            if (saw) saw->SetEnabled(false);
        });
    }

    void Break() {
        Wall->SetActive(false);
        BurstOrExplode(Fwall);
    }
};

/// The barrel. Its first landing on the seesaw tips the board and flings the crate.
class Stage_123_Barrel final : public FirstHit {
public:
    Stage_123_Barrel() : FirstHit("Balance") {}

private:
    bool _tossed = false;
    FIELDS(_tossed)

    void Hit(Ref<SceneObject> board) override {
        _tossed = true;
        if (const Ref<TweenComponent> tilt = TweenOn(board)) tilt->PlayForward();
        Get<RigidBody>()->SetFrozen(Freeze::Z);
        if (const Ref<Stage_123> stage = Stage_123::Instance()) stage->Toss();
    }
};

REGISTER_COMPONENT(Stage_123)
REGISTER_COMPONENT(Stage_123_Barrel)

}  // namespace
