#include "stages/shared/lever_bar.h"

namespace {

/// A lever tips a bar that holds a charge. Tipped, the bar rolls the charge down to the target, where its blast
/// sets a killer loose; shot before that, the charge goes off for nothing.
class Stage115 final : public LeverBar {
    Ref<SwitchObject> _tnt;
    Ref<BoxCollider> _enemyCheckBox;
    Ref<RigidBody> _enemyHurtObject;
    int _deadCount = 0;
    FIELDS(_tnt, _enemyCheckBox, _enemyHurtObject, _deadCount)

    void Enabled() override {
        LeverBar::Enabled();
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage115::TNT_SwitchEvent);
    }

    void Lever_SwitchEvent(bool isOn, Ref<SceneObject>) override { TiltBar(isOn); }

    void TNT_SwitchEvent(bool, Ref<SceneObject> shot) {
        // The killer waits out of sight, so that it only shows once it is let go.
        if (IsInside(_enemyCheckBox, _tnt)) _enemyHurtObject->Object()->SetActive(true);
        BlowCharge(_tnt, shot, _enemyCheckBox, _enemyHurtObject);
    }
};

REGISTER_COMPONENT(Stage115)

}  // namespace
