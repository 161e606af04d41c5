#include "stages/script.h"

namespace {

/// A slot that knows whether the second wedge has dropped into it.
class DropTrigger85 final : public Component {
public:
    bool IsCanPush = false;

private:
    static bool IsWedge(Ref<Collider> other) { return other && other->Object()->NameContains("Triangle2"); }

    void TriggerEnter(Ref<Collider> other) override {
        if (IsWedge(other)) IsCanPush = true;
    }
    void TriggerExit(Ref<Collider> other) override {
        if (IsWedge(other)) IsCanPush = false;
    }
};

/// One charge, six shots. The blast shoves the second wedge to the middle of the room, but only once it lies in its
/// slot beside the charge.
class Stage85 final : public Component {
    Ref<SwitchObject> _tnt;
    Ref<SceneObject> _triangle1;
    Ref<SceneObject> _triangle2;
    Ref<DropTrigger85> _dropTrigger;
    FIELDS(_tnt, _triangle1, _triangle2, _dropTrigger)

    void Created() override { SetShots(6); }

    void Enabled() override { ListenWhileEnabled(_tnt->SwitchEvent, &Stage85::TNT_SwitchEvent); }

    void TNT_SwitchEvent() {
        BlowUpHarmlessly(_tnt);
        if (_dropTrigger->IsCanPush) Tween().LocalMoveX(_triangle2, 0, 0.5f).Eased(Ease::OutSine);
    }
};

REGISTER_COMPONENT(DropTrigger85)
REGISTER_COMPONENT(Stage85)

}  // namespace
