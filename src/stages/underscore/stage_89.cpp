#include "stages/shared/caged_bear.h"
#include "stages/underscore/stage_89_characters.h"

namespace {

/// The bear and the keeper each stand in a cage that hangs from a handle. The lever hauls up every cage whose rope is
/// still whole, and the bear goes for whoever it can reach: the keeper if his cage went up, the villain if only the
/// keeper's stayed down.
class Stage_89 final : public CagedBear {
    static constexpr float kHaulHeight = 20;
    static constexpr float kHaulSeconds = 2;

    Ref<SwitchObject> FRope1;
    Ref<SwitchObject> FRope2;
    Ref<RigidBody> Cage1;
    Ref<RigidBody> Cage2;
    Ref<SceneObject> Handle1;
    Ref<SceneObject> Handle2;
    Ref<SwitchObject> Level;
    Ref<TweenComponent> Root;
    Ref<Stage_89_Player> E1;
    Ref<Stage_89_Enemy> E2;
    FIELDS(FRope1, FRope2, Cage1, Cage2, Handle1, Handle2, Level, Root, E1, E2)

    bool DropCage1 = false;
    bool DropCage2 = false;

    void Enabled() override {
        ListenWhileEnabled(Level->SwitchEvent, &Stage_89::Switch);
        ListenWhileEnabled(FRope1->SwitchEvent, &Stage_89::CutRope1);
        ListenWhileEnabled(FRope2->SwitchEvent, &Stage_89::CutRope2);
    }

    void CutRope1() {
        DropCage1 = true;
        HintIndicator::HideAimByIndex(1);
    }

    void CutRope2() { DropCage2 = true; }

    void Switch() {
        Hide(FRope1);
        Hide(FRope2);
        Root->PlayForward();
        if (!DropCage1) Haul(Handle1, Cage1);
        if (!DropCage2) Haul(Handle2, Cage2);

        if (DropCage1) return;
        Start(DropCage2 ? AttackTarget(E2) : AttackPerson(E1));
    }

    void Haul(Ref<SceneObject> handle, Ref<RigidBody> cage) {
        Tween().LocalMoveY(handle, handle->LocalPosition().y + kHaulHeight, kHaulSeconds);
        cage->SetKinematic(false);
        cage->SetFrozen(Freeze::X | Freeze::Z | Freeze::Rotation);
    }
};

REGISTER_COMPONENT(Stage_89)

}  // namespace
