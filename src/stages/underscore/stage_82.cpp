#include "stages/script.h"
#include "stages/shared/lift_levers.h"
#include "stages/shared/lifted_friend.h"

namespace {

/// Someone to protect on his lift.
class Stage_82_Player final : public LiftedFriend {};

/// Three levers: one lifts the friend on his platform, one moves the hanging killer's anchor to the side, and one
/// lowers it, once. The villain's death stops the anchor where it is.
class Stage_82 final : public Component {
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
        LiftLevers::Lift(*this, Player, Platform);
        S3->PlayForward();
    }

    void MoveRight() {
        S1->PlayForward();
        LiftLevers::SlideAnchor(*this, RopeAnchor);
    }

    void MoveDown() {
        if (std::exchange(_moveY, true)) return;
        S2->PlayForward();
        LiftLevers::LowerAnchor(*this, RopeAnchor);
    }

    void Dead() { Tween().Kill(TransformOf(RopeAnchor)); }
};

REGISTER_COMPONENT(Stage_82_Player)
REGISTER_COMPONENT(Stage_82)

}  // namespace
