#include "stages/first_hit.h"
#include "stages/script.h"

namespace {

/// A barrel cut from its rope lands on a seesaw and lobs a crate of TNT past the villain, to be shot in flight.
class Stage_113 final : public Singleton<Stage_113> {
public:
    void Toss() {
        if (!TntBody) return;
        Launch(TntBody, Force);
        ShowHintAfter(this, 1.8f, 2);
    }

private:
    Ref<SwitchObject> Tnt;
    Ref<SwitchObject> FRope;
    /// Absent once the crate has exploded.
    Ref<RigidBody> TntBody;
    Ref<RigidBody> Barrel;
    Ref<SceneObject> HurtObj;
    Vec3 Force{};
    FIELDS(Tnt, FRope, TntBody, Barrel, HurtObj, Force)

    void Enabled() override {
        ListenWhileEnabled(Tnt->SwitchEvent, &Stage_113::Explotion);
        ListenWhileEnabled(FRope->SwitchEvent, &Stage_113::Cut);
    }

    void Disabled() override { Tween().Kill(this); }

    void Cut() { WeighDown(Barrel); }

    void Explotion(bool, Ref<SceneObject> crate) {
        BlowUpWithKillZone(crate, HurtObj);
        TntBody = nullptr;
    }
};

class Stage_113_Barrel final : public FirstHit {
public:
    Stage_113_Barrel() : FirstHit("Balance") {}

private:
    void Hit(Ref<SceneObject>) override { Stage_113::Instance()->Toss(); }
};

REGISTER_COMPONENT(Stage_113)
REGISTER_COMPONENT(Stage_113_Barrel)

}  // namespace
