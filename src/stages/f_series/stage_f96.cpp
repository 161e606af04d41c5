/*
 * Three switch handlers each play out their own outcome through tweens and delayed calls, and only
 * the door's runs on in stages, from OpenDoor to StepOut to TakeAim, each started by the one
 * before.
 */
#include "stages/script.h"

namespace {

/// One shot and three things to spend it on. The rope scares the target off, the charge does nothing, and behind the
/// door waits a gunman.
class Stage_F96 final : public Component {
    Ref<SwitchObject> FakeRope;
    Ref<SwitchObject> Tnt;
    Ref<SwitchObject> FDoor;
    Ref<Enermy> Target;
    Ref<Enermy> Player;
    Ref<SceneObject> Bullet;
    FIELDS(FakeRope, Tnt, FDoor, Target, Player, Bullet)

    void Enabled() override {
        SetShots(1);
        ListenWhileEnabled(FakeRope->SwitchEvent, &Stage_F96::CutRope);
        ListenWhileEnabled(Tnt->SwitchEvent, &Stage_F96::Explode);
        ListenWhileEnabled(FDoor->SwitchEvent, &Stage_F96::OpenDoor);
    }

    void CutRope() {
        Hide(FakeRope);
        Target->RunAnimation();
        Face(Target, 90);
        // Relative makes 8 a distance and not a destination: at 4 units a second he is 4 units
        // along when the call below comes.
        Tween().LocalMoveX(Target, 8, 2).Relative().Linear();
        Tween().DelayedCall(1, [this] { Target->GameOverWithoutDeath(); });
        HintIndicator::HideAimByIndex(1);
    }

    void Explode(bool, Ref<SceneObject> charge) { Hide(charge); }

    void OpenDoor() {
        PlayTweenOn(FDoor);
        Tween().DelayedCall(0.5f, [this] { StepOut(); });
    }

    void StepOut() {
        Player->RunAnimation();
        // Not relative, so -1 is the local z he ends at, wherever he started.
        Tween().LocalMoveZ(Player, -1, 1).Linear().OnComplete([this] { TakeAim(); });
    }

    void TakeAim() {
        Face(Player, -90);
        Player->IdleAnimation();
        TweenOn(FDoor)->PlayBack();
        // The bullet shows about 2 seconds after the door is hit: 0.5 before he steps out, 1 of
        // walking and 0.5 here.
        Tween().DelayedCall(0.5f, [this] {
            Player->AnimatorSelf()->Play("Character_Handgun_Shoot");
            Show(Bullet);
        });
    }
};

REGISTER_COMPONENT(Stage_F96)

}  // namespace
