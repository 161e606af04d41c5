#include "stages/script.h"
#include "stages/shared/box_trigger.h"

namespace {

/// A pole holds up a block. Shot, it lets the block fall, and if something stands in its zone at that moment it
/// throws the main barrel hard to the right. Two targets must die; the stage is won 2 s after the second.
class Stage153 final : public Component {
    static constexpr float kPush = 2000;

    Ref<SwitchObject> _pole;
    Ref<RigidBody> _mainBarrel;
    Ref<BoxTrigger116> _boxTrigger;
    Ref<RigidBody> _blockBody;
    int _deadCount = 0;
    FIELDS(_pole, _mainBarrel, _boxTrigger, _blockBody, _deadCount)

    void Enabled() override {
        ListenWhileEnabled(_pole->SwitchEvent, &Stage153::Pole_SwichEvent);
        ListenWhileEnabled(Enermy::Dead, &Stage153::Enemy_Dead);
    }

    void Pole_SwichEvent(bool, Ref<SceneObject>) {
        _blockBody->SetKinematic(false);
        if (_boxTrigger->IsInTrigger) _mainBarrel->AddForce(Vec3{1, 0, 0} * kPush);
    }

    void Enemy_Dead() {
        if (++_deadCount == 2) Invoke(this, 2, [] { Win(); });
    }
};

REGISTER_COMPONENT(Stage153)

}  // namespace
