#include "stages/script.h"

namespace {

/// A fire lit beside the villain sends him running up the stair, through two doors that swing open and shut behind
/// him. A shot on the shelf drops its stone, which kills him if he is under it by then.
class KStage5 final : public Component {
    /// The fire pile.
    Ref<SwitchObject> DongLua;
    Ref<SceneObject> FireObjet;
    Ref<ObjectMovement> Target;
    Ref<RotationTween> Door1;
    Ref<RotationTween> Door2;
    /// The shelf that holds the stone.
    Ref<SwitchObject> FloorBarel;
    Ref<RigidBody> StoneBody;
    FIELDS(DongLua, FireObjet, Target, Door1, Door2, FloorBarel, StoneBody)

    void FirstActive() override {
        Listen(DongLua->SwitchEvent, &KStage5::BanDongLua);
        Listen(FloorBarel->SwitchEvent, &KStage5::BanFloorBarel);
    }

    void BanDongLua() {
        Show(FireObjet);
        Start(ChayLenLau());
    }

    /// The run upstairs, timed from the shot.
    Routine ChayLenLau() {
        co_await Seconds(0.5f);
        Target->MovePathManual();
        co_await Seconds(0.25f);
        Door1->PlayForward();
        co_await Seconds(0.75f);
        Door1->PlayBack();
        co_await Seconds(1.75f);
        Door2->PlayForward();
        co_await Seconds(1);
        Door2->PlayBack();
    }

    void BanFloorBarel() { StoneBody->SetKinematic(false); }
};

REGISTER_COMPONENT(KStage5)

}  // namespace
