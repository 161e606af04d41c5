#include "stages/first_hit.h"
#include "stages/script.h"

namespace {

/// A barrel cut from its rope lands on a seesaw and tosses a crate of TNT up to the villain, if the crate has been put
/// on the other end first.
class Stage_94 final : public Singleton<Stage_94> {
public:
    /// The crate has touched the seesaw.
    bool CanTossTnt = false;

    void Toss() {
        if (CanTossTnt) Launch(TntBody, Force);
    }

private:
    Ref<SwitchObject> FRope;
    Ref<SwitchObject> Tnt;
    Ref<RigidBody> TntBody;
    Ref<RigidBody> Barrel;
    Ref<SceneObject> HurtObj;
    Vec3 Force{};
    FIELDS(FRope, Tnt, TntBody, Barrel, HurtObj, Force)

    void Enabled() override {
        ListenWhileEnabled(FRope->SwitchEvent, &Stage_94::CutRope);
        ListenWhileEnabled(Tnt->SwitchEvent, &Stage_94::Explotion);
    }

    void Disabled() override { Tween().Kill(this); }

    void CutRope() {
        WeighDown(Barrel);
        if (CanTossTnt) ShowHintAfter(this, 1.5f, 4);
    }

    void Explotion(bool, Ref<SceneObject> crate) { BlowUpWithKillZone(crate, HurtObj); }
};

class Stage_94_Barrel final : public FirstHit {
public:
    Stage_94_Barrel() : FirstHit("Balance") {}

private:
    void Hit(Ref<SceneObject>) override { Stage_94::Instance()->Toss(); }
};

class Stage_94_Tnt final : public FirstHit {
public:
    Stage_94_Tnt() : FirstHit("Balance") {}

private:
    void Hit(Ref<SceneObject>) override { Stage_94::Instance()->CanTossTnt = true; }
};

REGISTER_COMPONENT(Stage_94)
REGISTER_COMPONENT(Stage_94_Barrel)
REGISTER_COMPONENT(Stage_94_Tnt)

}  // namespace
