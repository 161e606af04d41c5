#include "stages/script.h"
#include "stages/shared/lifted_friend.h"

namespace {

/// Someone to protect on his lift.
class Stage_82_Player final : public LiftedFriend {};

/// Three levers: one lifts the friend on his platform, one moves the hanging killer's anchor to the side, and one
/// lowers it, once. The villain's death stops the anchor where it is.
class Stage_82 final : public Component {
    static constexpr float kLift = 4;
    static constexpr float kLiftSeconds = 2;
    static constexpr float kSlide = 5;
    static constexpr float kSlideSeconds = 2.5f;
    static constexpr float kDrop = 9;
    static constexpr float kDropSeconds = 4.5f;

    Ref<SwitchObject> Level3;
    Ref<SceneObject> Player;
    Ref<SceneObject> Platform;
    Ref<SwitchObject> Level1;
    Ref<SwitchObject> Level2;
    Ref<SceneObject> RopeAnchor;
    Ref<TweenComponent> S1;
    Ref<TweenComponent> S2;
    Ref<TweenComponent> S3;
    /// The lift works only while this runs: the friend's own animator stops at his death.
    Ref<Animator> E1;
    Ref<Enermy> E11;
    FIELDS(Level3, Player, Platform, Level1, Level2, RopeAnchor, S1, S2, S3, E1, E11)

    bool _moveY = false;

    void Enabled() override {
        ListenWhileEnabled(Level3->SwitchEvent, &Stage_82::MoveUp);
        ListenWhileEnabled(Level1->SwitchEvent, &Stage_82::MoveRight);
        ListenWhileEnabled(Level2->SwitchEvent, &Stage_82::MoveDown);
        ListenWhileEnabled(E11->OnDead, &Stage_82::Dead);
    }

    void MoveUp() {
        if (!E1->IsEnabled()) return;
        Tween().LocalMoveY(Player, Player->LocalPosition().y + kLift, kLiftSeconds).Linear();
        Tween().LocalMoveY(Platform, Platform->LocalPosition().y + kLift, kLiftSeconds).Linear();
        S3->PlayForward();
    }

    void MoveRight() {
        S1->PlayForward();
        Tween().LocalMoveX(RopeAnchor, RopeAnchor->LocalPosition().x + kSlide, kSlideSeconds).Linear();
    }

    void MoveDown() {
        if (std::exchange(_moveY, true)) return;
        S2->PlayForward();
        Tween().MoveY(RopeAnchor, RopeAnchor->Position().y - kDrop, kDropSeconds).Linear();
    }

    void Dead() { Tween().Kill(TransformOf(RopeAnchor)); }
};

REGISTER_COMPONENT(Stage_82_Player)
REGISTER_COMPONENT(Stage_82)

}  // namespace
