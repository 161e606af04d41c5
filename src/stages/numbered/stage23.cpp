#include "stages/script.h"

namespace {

/// A barrel hangs on a rope. A shot at the rope leaves it whole, but lets the barrel fall.
class Stage23 final : public Component {
    Ref<SwitchObject> RopeTrigger;
    Ref<RigidBody> Barrel;
    FIELDS(RopeTrigger, Barrel)

    void Enabled() override { ListenWhileEnabled(RopeTrigger->SwitchEvent, &Stage23::TearRope); }

    void TearRope() {
        Hide(RopeTrigger);
        DropLoad(Barrel);
    }
};

REGISTER_COMPONENT(Stage23)

}  // namespace
