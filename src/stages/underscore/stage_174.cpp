#include "stages/script.h"
#include "stages/shared/first_hit.h"

namespace {

/// A barrel, once freed, knocks over a plank, which brings a charge down within reach of the villain.
class Stage_174 final : public Component {
    Ref<SwitchObject> Tnt;
    Ref<SwitchObject> StuckObj;
    Ref<SceneObject> HurtObj;
    FIELDS(Tnt, StuckObj, HurtObj)

    void Enabled() override {
        ListenWhileEnabled(Tnt->SwitchEvent, &Stage_174::Explotion);
        ListenWhileEnabled(StuckObj->SwitchEvent, &Stage_174::StuckObjBroke);
    }

    void Explotion(bool, Ref<SceneObject> charge) { BlowUpWithKillZone(charge, HurtObj); }

    void StuckObjBroke() {
        if (IsActive(Tnt)) After(2.5f, [] { HintIndicator::ShowAimByIndex(2); });
    }
};

class Stage_174_Barrel final : public FirstHit {
public:
    Stage_174_Barrel() : FirstHit("Plank") {}

private:
    void Hit(Ref<SceneObject> plank) override { Drop(plank); }
};

REGISTER_COMPONENT(Stage_174)
REGISTER_COMPONENT(Stage_174_Barrel)

}  // namespace
