#include "stages/script.h"
#include "stages/shared/lift_levers.h"
#include "stages/shared/lifted_friend.h"

namespace {

/// Someone to protect on his lift, in the spike's way until he is lifted.
class Stage_150_Player final : public LiftedFriend {};

/// Four levers and a door. One lever lifts the friend on his platform, two slide and lower the hanging ball, and the
/// one behind the door shoots the spike along the floor.
class Stage_150 final : public Component {
    static constexpr float kThrust = 7.5f;
    static constexpr float kThrustSeconds = 0.2f;
    static constexpr float kHintDelay = 0.5f;

    Ref<SwitchObject> Level3;
    Ref<SceneObject> Player;
    Ref<SceneObject> Platform;
    Ref<SwitchObject> Level1;
    Ref<SwitchObject> Level2;
    Ref<SceneObject> RopeAnchor;
    Ref<TweenComponent> S1;
    Ref<TweenComponent> S2;
    Ref<TweenComponent> S3;
    Ref<SwitchObject> FDoor;
    Ref<TweenComponent> Door;
    Ref<SwitchObject> Level4;
    Ref<TweenComponent> S4;
    Ref<SceneObject> Spike;
    FIELDS(Level3, Player, Platform, Level1, Level2, RopeAnchor, S1, S2, S3, FDoor, Door, Level4, S4, Spike)

    void Enabled() override {
        ListenWhileEnabled(Level3->SwitchEvent, &Stage_150::MoveUp);
        ListenWhileEnabled(Level1->SwitchEvent, &Stage_150::MoveRight);
        ListenWhileEnabled(Level2->SwitchEvent, &Stage_150::MoveDown);
        ListenWhileEnabled(Level4->SwitchEvent, &Stage_150::MoveSpike);
        ListenWhileEnabled(FDoor->SwitchEvent, &Stage_150::OpenDoor);
    }

    void MoveUp() {
        LiftLevers::Lift(*this, Player, Platform);
        S3->PlayForward();
    }

    void MoveRight() {
        S1->PlayForward();
        LiftLevers::SlideAnchor(*this, RopeAnchor);
    }

    void MoveDown() {
        S2->PlayForward();
        LiftLevers::LowerAnchor(*this, RopeAnchor);
    }

    void MoveSpike() {
        S4->PlayForward();
        Tween().LocalMoveX(Spike, Spike->LocalPosition().x - kThrust, kThrustSeconds).Linear();
    }

    void OpenDoor() {
        Door->PlayForward();
        Tween().DelayedCall(kHintDelay, [] { HintIndicator::ShowAimByIndex(3); }).Keyed(this);
    }
};

REGISTER_COMPONENT(Stage_150_Player)
REGISTER_COMPONENT(Stage_150)

}  // namespace
