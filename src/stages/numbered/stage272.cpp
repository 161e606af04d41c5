#include "stages/script.h"
#include "stages/shared/radio_remote.h"

namespace {

/// The villain and the girl stand on radio carts either side of the TNT. The remote drives both carts outwards: each
/// goes the short way while a barrel still hangs over its path, and the long way once its barrel has dropped, pushing
/// it on. The TNT takes whoever is still inside its zone.
class Stage272 final : public Component {
    /// A barrel at this height or lower has dropped onto the track.
    static constexpr float kDropped = 3;

    Ref<ParticleSystem> _wifi;
    Ref<MeshRenderer> _switchLight;
    Material _redMat;
    Material _greenMat;
    Ref<SwitchObject> _switch;
    Ref<SwitchObject> _tnt;
    Ref<BoxCollider> _checkBox;
    Ref<Enermy> _enemy;
    Ref<Enermy> _ally;
    Ref<RopeLine> _rope;
    Ref<SwitchObject> _fakeRope;
    Ref<SceneObject> _barrel1;
    Ref<SceneObject> _barrel2;
    LayerMask RopeMask;
    FIELDS(_wifi, _switchLight, _redMat, _greenMat, _switch, _tnt, _checkBox, _enemy, _ally, _rope, _fakeRope, _barrel1,
           _barrel2, RopeMask)

    void Enabled() override {
        ListenWhileEnabled(_switch->SwitchEvent, &Stage272::Switch_SwitchEvent);
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage272::TNT_SwitchEvent);
    }

    void Switch_SwitchEvent(bool isOn, Ref<SceneObject>) {
        ShowRemote(isOn, _switchLight, _redMat, _greenMat, _wifi);
        if (!isOn) return;
        Slide(_barrel1, -1.26f, 0.3f, _enemy->Object(), -2.3f, -1.1f);
        Slide(_barrel2, 1.26f, 0.4f, _ally->Object(), 2.3f, 1.1f);
    }

    /// A cart with a dropped barrel before it pushes the barrel and goes further.
    void Slide(Ref<SceneObject> barrel, float barrelTo, float barrelSeconds, Ref<SceneObject> rider, float far,
               float near) {
        if (barrel && barrel->LocalPosition().y <= kDropped) {
            Tween().LocalMoveX(barrel, barrelTo, barrelSeconds).Eased(Ease::InSine);
            Tween().LocalMoveX(rider, far, 0.6f).Eased(Ease::InSine);
        } else {
            Tween().LocalMoveX(rider, near, 0.4f).Eased(Ease::InSine);
        }
    }

    void TNT_SwitchEvent(bool, Ref<SceneObject> go) {
        SpawnHarmlessBlast(go->Position(), Object()->Parent());
        go->SetActive(false);
        // The girl's death is called first: with both in the blast, the loss is due before the win.
        if (IsInside(_checkBox, _ally->Object())) _ally->GameOver(true);
        if (IsInside(_checkBox, _enemy->Object())) _enemy->GameClear(true);
    }
};

REGISTER_COMPONENT(Stage272)

}  // namespace
