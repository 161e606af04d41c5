/*
 * Two chains of events must meet here. Shooting the torch frees its top, and the fire's switch
 * sends both villains to fixed spots; the charge then frees the ice after a short lag. Ice that
 * enters a box trigger loses its power to hurt, and `_deadCout` gathers the deaths until the
 * second one wins.
 */
#include "framework/utility/scene_object_extension.h"
#include "stages/script.h"

namespace {

/// Ice that lands in it is harmless from then on.
class BoxTrigger98 final : public Component {
    void TriggerEnter(Ref<Collider> other) override {
        const Ref<SceneObject> ice = other->Object();
        if (!ice->NameContains("stalags")) return;
        // Without this component the ice no longer hurts by touch. A piece that enters again has
        // none left, and passes through here unharmed.
        if (const auto hurt = ice->Get<HurtObject>()) DestroyComponent(hurt);
        SceneObjectExtension::SetLayerInChildren(ice, Layers::DEFAULT);
    }
};

/// Two villains. The fire draws them to two spots to warm themselves, and the charge shakes the ice down over the
/// spots. The second death wins.
class Stage98 final : public Component {
    static constexpr float kLag = 0.3f;

    Ref<SwitchObject> _torch;
    Ref<SwitchObject> _tnt;
    Ref<SwitchObject> _fire;
    /// Kinematic until the torch is shot.
    Ref<RigidBody> _torchTop;
    /// Kinematic until the charge goes off.
    List<Ref<RigidBody>> _listIce;
    Ref<ObjectMovement> _enemy1;
    Ref<ObjectMovement> _enemy2;
    Ref<Animator> _enemyAnim1;
    Ref<Animator> _enemyAnim2;
    FIELDS(_torch, _tnt, _fire, _torchTop, _listIce, _enemy1, _enemy2, _enemyAnim1, _enemyAnim2)

    int _deadCout = 0;

    void Enabled() override {
        ListenWhileEnabled(_torch->SwitchEvent, &Stage98::Torch_SwitchEvent);
        ListenWhileEnabled(_fire->SwitchEvent, &Stage98::Fire_SwitchEvent);
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage98::TNT_SwitchEvent);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage98::StartStage);
        // The event belongs to the class and not to one villain, so this one subscription hears
        // both deaths.
        ListenWhileEnabled(Enermy::Dead, &Stage98::Enermy_Dead);
    }

    void StartStage() {
        _enemyAnim1->StrikePose(1);
        _enemyAnim2->StrikePose(1);
    }

    void Torch_SwitchEvent() { _torchTop->SetKinematic(false); }

    void Fire_SwitchEvent() {
        // Both stop at once, but set off for the fire only after `kLag`, when the routine gives
        // them their new targets.
        _enemy1->StopMove();
        _enemy2->StopMove();
        Start(MoveToFireCourotine());
    }

    Routine MoveToFireCourotine() {
        co_await Seconds(kLag);
        _enemyAnim1->StrikePose(1);
        _enemyAnim2->StrikePose(1);
        _enemy1->MoveToPositionCustom({2.06f, 0, 1.96f}, "Action", 2, "ChangeAction");
        _enemy2->MoveToPositionCustom({4.27f, 0, 2.19f}, "Action", 2, "ChangeAction");
    }

    void TNT_SwitchEvent(bool, Ref<SceneObject> charge) {
        Hide(charge);
        SpawnHarmlessBlast(charge->Position(), Object()->Parent());
        Tween().ShakePosition(CameraObject(), 0.8f, 1, 10, 90, true);
        Start(DropIceCourotine());
    }

    Routine DropIceCourotine() {
        co_await Seconds(kLag);
        // The ice hangs still because its bodies are kinematic; from here on physics moves them,
        // 0.3 seconds after the blast.
        for (const Ref<RigidBody> ice : _listIce) ice->SetKinematic(false);
    }

    void Enermy_Dead() {
        // The first death only brings the count to 1. The second makes it 2, and the win follows 2
        // seconds later.
        if (++_deadCout >= 2) WinAfter(this, 2);
    }
};

REGISTER_COMPONENT(BoxTrigger98)
REGISTER_COMPONENT(Stage98)

}  // namespace
