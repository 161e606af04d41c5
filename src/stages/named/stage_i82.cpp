/*
 * Shots at the bag and the girl's walk form a chain: a shot starts the bag's jump, the end of the
 * jump starts her walk, and the end of the walk puts her back to idle. A shot counter tells the
 * first hit from the later ones. The balloon and her death work apart from that chain, each by
 * handing a body over to physics.
 */
#include "stages/script.h"

namespace {

/// The girl's bag: the first shot drops it at her feet, and each later one knocks it a step away, and she walks
/// after it. The balloon lets its barrel fall. Her death loses the stage.
class StageI82 final : public Component {
    // A step in the stage's own space: a bag at (2, 0, 1) lands at (1, 0, 4.5).
    static constexpr Vec3 kKnock{-1, 0, 3.5f};
    /// Where she stops beside the bag.
    static constexpr Vec3 kBesideBag{0.2f, 0, -0.5f};
    static constexpr float kSecondsPerUnit = 0.5f;
    static constexpr float kTurnShare = 0.3f;

    Ref<SwitchObject> BallonObj;
    Ref<SwitchObject> BagObj;
    Ref<RigidBody> BarrelRigid;
    Ref<Enermy> TargetGirl;
    int CurrentBagShot = 0;
    FIELDS(BallonObj, BagObj, BarrelRigid, TargetGirl, CurrentBagShot)

    void Enabled() override {
        ListenWhileEnabled(BallonObj->SwitchEvent, &StageI82::BallonBroke);
        ListenWhileEnabled(BagObj->SwitchEvent, &StageI82::BagGetShoot);
        ListenWhileEnabled(TargetGirl->OnDead, &StageI82::TargetGirlDead);
    }

    void BallonBroke() { BarrelRigid->SetKinematic(false); }

    void BagGetShoot() {
        const Ref<SceneObject> bag = BagObj->Object();
        // The count goes up after the comparison, so only the shot that finds zero takes this
        // branch.
        if (CurrentBagShot++ == 0) {
            // The new parent must come first: the local height read next, and every later knock,
            // is measured from the stage.
            bag->SetParent(Object());
            Tween().LocalMoveY(bag, bag->LocalPosition().y - 0.2f, 0.2f);
            Tween().LocalRotate(bag, {0, 0, 0}, 0.2f);
            return;
        }
        Tween().LocalRotate(bag, {0, static_cast<float>(Random::Range(0, 90)), 0}, 0.1f);
        // She sets out only when the bag has landed, because her goal is worked out from where it
        // then lies.
        Tween().LocalJump(bag, bag->LocalPosition() + kKnock, 0, 1, 0.25f).Eased(Ease::InSine).OnComplete([this, bag] {
            FollowBag(bag);
        });
    }

    void FollowBag(Ref<SceneObject> bag) {
        const Ref<SceneObject> girl = TargetGirl->Object();
        const Vec3 from = girl->Position();
        Vec3 goal = bag->Position() + kBesideBag;
        // Keeping her own height makes the walk level even if the bag lies lower or higher.
        goal.y = from.y;
        // Her pace is constant: four units take two seconds, and the turn fills the first 0.6 of
        // them.
        const float seconds = glm::distance(goal, from) * kSecondsPerUnit;
        const Vec3 stage = Object()->Angles();
        // Only the yaw of this look is used; the other two angles come from the stage, so she
        // stays upright on it.
        const Vec3 look = ToEuler(LookRotation({goal.x - from.x, 0, goal.z - from.z}));
        Tween().Rotate(girl, {stage.x, look.y, stage.z}, seconds * kTurnShare).Keyed(TargetGirl);
        TargetGirl->WalkSAnimation();
        Tween().Move(girl, goal, seconds).Linear().Keyed(TargetGirl).OnComplete([this] {
            TargetGirl->IdleAnimation();
        });
    }

    void TargetGirlDead() {
        const Ref<SceneObject> bag = BagObj->Object();
        bag->Get<RigidBody>()->SetKinematic(false);
        // As a trigger the bag would fall through the ground instead of landing on it.
        if (const auto collider = bag->Get<Collider>()) collider->SetTrigger(false);
        After(2, [] { Lose(); });
    }
};

REGISTER_COMPONENT(StageI82)

}  // namespace
