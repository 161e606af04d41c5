#include "stages/script.h"

namespace {

/// An explosive barrel waits on a shelf. A load on a rope and a box decide how far it rolls before it is shot.
class Stage_59 final : public Component {
    Ref<SwitchObject> FRope;
    Ref<RigidBody> Body;
    Ref<SwitchObject> Barrel;
    Ref<SwitchObject> Box;
    Ref<SwitchObject> Shelve;
    Ref<SceneObject> HitBox;
    FIELDS(FRope, Body, Barrel, Box, Shelve, HitBox)

    void Enabled() override {
        ListenWhileEnabled(FRope->SwitchEvent, &Stage_59::Cut);
        ListenWhileEnabled(Barrel->SwitchEvent, &Stage_59::Explose);
        ListenWhileEnabled(Shelve->SwitchEvent, &Stage_59::ShelveBroke);
    }

    void Cut() { WeighDown(Body); }

    void ShelveBroke() {
        if (!IsActive(Box)) ShowHintAfter(this, 1.5f, 2);
    }

    void Explose(bool, Ref<SceneObject> barrel) {
        BlowUpWithKillZone(barrel, HitBox)->SetParent(Object());
        After(0.5f, [this] { Hide(HitBox); });
    }
};

REGISTER_COMPONENT(Stage_59)

}  // namespace
