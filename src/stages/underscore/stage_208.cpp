#include "stages/script.h"

namespace {

/// Two cages hang on ropes, one of them over a bear. The first lever slides the target's platform aside and hauls
/// every cage still hanging up out of the way, and then a bear left uncaged goes for the keeper. The second lever
/// lowers the spike.
class Stage_208 final : public Component {
    static constexpr float kPlatformSlide = -2;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kHaul = 20;
    static constexpr float kHaulSeconds = 2;
    static constexpr float kBearDelay = 0.5f;
    static constexpr float kBearStep = 0.75f;
    static constexpr float kBearStepSeconds = 0.375f;
    static constexpr float kMaulSeconds = 1;
    static constexpr float kSpikeDrop = -3;
    static constexpr float kSpikeSeconds = 2.25f;

    Ref<SwitchObject> FRope1;
    Ref<SwitchObject> FRope2;
    Ref<RigidBody> Cage1;
    Ref<RigidBody> Cage2;
    Ref<SceneObject> Handle1;
    Ref<SceneObject> Handle2;
    Ref<SwitchObject> Level;
    Ref<TweenComponent> Root;
    Ref<Enermy> E1;
    Ref<Enermy> E2;
    Ref<SceneObject> Platform;
    Ref<Animator> BearAnim;
    Ref<SceneObject> Bear;
    Ref<SwitchObject> FLevel2;
    Ref<TweenComponent> Level2;
    Ref<SceneObject> Spike;
    FIELDS(FRope1, FRope2, Cage1, Cage2, Handle1, Handle2, Level, Root, E1, E2, Platform, BearAnim, Bear, FLevel2,
           Level2, Spike)

    bool DropCage1 = false;
    bool DropCage2 = false;

    void Enabled() override {
        ListenWhileEnabled(Level->SwitchEvent, &Stage_208::Switch);
        ListenWhileEnabled(FLevel2->SwitchEvent, &Stage_208::MoveDown);
        ListenWhileEnabled(FRope1->SwitchEvent, &Stage_208::CutRope1);
        ListenWhileEnabled(FRope2->SwitchEvent, &Stage_208::CutRope2);
    }

    void CutRope1() {
        DropCage1 = true;
        HintIndicator::HideAimByIndex(1);
        Cage1->SetFrozen(Freeze::None);
    }

    void CutRope2() {
        DropCage2 = true;
        Cage2->SetFrozen(Freeze::None);
    }

    void Switch() {
        if (!FRope2->Object()->IsActive()) After(kBearDelay, [] { HintIndicator::ShowAimByIndex(3); });
        Hide(FRope1);
        Hide(FRope2);
        Root->PlayForward();
        for (const Ref<SceneObject> each : {Platform, E2->Object()}) {
            Tween().LocalMoveX(each, each->LocalPosition().x + kPlatformSlide, kSlideSeconds).Linear();
        }
        if (!DropCage1) Haul(Cage1, Handle1);
        if (DropCage2) return;
        Haul(Cage2, Handle2);
        Tween()
            .Sequence()
            .Interval(kBearDelay)
            .Call([this] { BearAnim->SetTrigger("Walk"); })
            .Append(Tween().LocalMoveX(Bear, Bear->LocalPosition().x + kBearStep, kBearStepSeconds).Linear())
            .Call([this] { BearAnim->SetTrigger("Attack"); })
            .Interval(kMaulSeconds)
            .Call([this] { E1->GameOver(true); });
    }

    /// The rope takes the cage again, and it can only rise.
    void Haul(Ref<RigidBody> cage, Ref<SceneObject> handle) {
        if (const Ref<RopeLink> link = cage->Get<RopeLink>()) link->SetIgnoresRopes(false);
        Tween().LocalMoveY(handle, handle->LocalPosition().y + kHaul, kHaulSeconds);
        cage->SetFrozen(Freeze::X | Freeze::Z | Freeze::Rotation);
    }

    void MoveDown() {
        Level2->PlayForward();
        Tween().LocalMoveY(Spike, Spike->LocalPosition().y + kSpikeDrop, kSpikeSeconds).Linear();
    }
};

REGISTER_COMPONENT(Stage_208)

}  // namespace
