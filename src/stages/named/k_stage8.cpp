#include "blocks/characters/ally.h"
#include "stages/script.h"

namespace {

/// A power saw runs along a rail under the workshop roof. Of the two controllers, the real one is shut away behind a
/// door: turned while the ally still lives, it takes the saw over, brings it over the villain and lowers it onto him.
class KStage8 final : public Component {
    Ref<SwitchObject> Controller;
    Ref<TweenComponent> ControllerRoate;
    Ref<SwitchObject> ControllerFake;
    Ref<TweenComponent> ControllerFakeRoate;
    Ref<SwitchObject> Door;
    Ref<TweenComponent> DoorRotate;
    /// The saw; its own travel, if it has one, is its position tween.
    Ref<SceneObject> CuaMay;
    Ref<SceneObject> TargetTrans;
    /// Enabled while the ally lives.
    Ref<Animator> Ally;
    Ref<TweenComponent> SawTweener;
    FIELDS(Controller, ControllerRoate, ControllerFake, ControllerFakeRoate, Door, DoorRotate, CuaMay, TargetTrans,
           Ally, SawTweener)

    /// How low the saw comes down, in its own parent's space.
    static constexpr float kDropTo = 13;

    void Enabled() override { ListenWhileEnabled(TapToStart::TapOnObj, &KStage8::GameStart); }

    void FirstActive() override {
        Listen(Controller->SwitchEvent, &KStage8::BreakingController);
        Listen(ControllerFake->SwitchEvent, &KStage8::BreakingControllerFake);
        Listen(Door->SwitchEvent, &KStage8::BreakingDoor);
    }

    void GameStart() { SawTweener->SetEnabled(true); }

    void BreakingController() {
        ControllerRoate->PlayForward();
        if (Ally->IsEnabled()) Start(SwitchCuaMay());
    }

    Routine SwitchCuaMay() {
        if (const Ref<PositionTween> travel = CuaMay->Get<PositionTween>()) travel->SetEnabled(false);
        co_await Seconds(0.5f);
        Vec3 position = CuaMay->LocalPosition();
        position.x = TargetTrans->LocalPosition().x;
        Tween().LocalMove(CuaMay, position, 1.5f);
        co_await Seconds(2);
        Tween().LocalMove(CuaMay, {position.x, kDropTo, position.z}, (position.y - kDropTo) * 5 / 6);
    }

    void BreakingControllerFake() { ControllerFakeRoate->PlayForward(); }

    void BreakingDoor() {
        DoorRotate->PlayForward();
        HintIndicator::ShowAimByIndex(1);
    }
};

REGISTER_COMPONENT(KStage8)

}  // namespace
