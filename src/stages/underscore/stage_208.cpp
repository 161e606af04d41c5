#include "stages/shared/two_cage_haul.h"

namespace {

/// Two cages hang on ropes, one of them over a bear. The first lever slides the target's platform aside and hauls
/// every cage still hanging up out of the way, and then a bear left uncaged goes for the keeper. The second lever
/// lowers the spike.
class Stage_208 final : public TwoCageHaul<> {
    static constexpr float kPlatformSlide = -2;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kBearDelay = 0.5f;
    static constexpr float kBearStep = 0.75f;
    static constexpr float kBearStepSeconds = 0.375f;
    static constexpr float kMaulSeconds = 1;
    static constexpr float kSpikeDrop = -3;
    static constexpr float kSpikeSeconds = 2.25f;

    Ref<Enermy> E1;
    Ref<Enermy> E2;
    Ref<SceneObject> Platform;
    Ref<Animator> BearAnim;
    Ref<SceneObject> Bear;
    Ref<SwitchObject> FLevel2;
    Ref<TweenComponent> Level2;
    Ref<SceneObject> Spike;
    FIELDS(E1, E2, Platform, BearAnim, Bear, FLevel2, Level2, Spike)

    void Enabled() override {
        TwoCageHaul::Enabled();
        ListenWhileEnabled(FLevel2->SwitchEvent, &Stage_208::MoveDown);
    }

    /// A cage whose rope is shot falls free.
    void RopeCut(Ref<RigidBody> cage) override { cage->SetFrozen(Freeze::None); }

    void Switch() override {
        if (!FRope2->Object()->IsActive()) After(kBearDelay, [] { HintIndicator::ShowAimByIndex(3); });
        TakeRopesAway();
        for (const Ref<SceneObject> each : {Platform, E2->Object()}) {
            Tween().LocalMoveX(each, each->LocalPosition().x + kPlatformSlide, kSlideSeconds).Linear();
        }
        HaulCages();
        if (DropCage2) return;
        Tween()
            .Sequence()
            .Interval(kBearDelay)
            .Call([this] { BearAnim->SetTrigger("Walk"); })
            .Append(Tween().LocalMoveX(Bear, Bear->LocalPosition().x + kBearStep, kBearStepSeconds).Linear())
            .Call([this] { BearAnim->SetTrigger("Attack"); })
            .Interval(kMaulSeconds)
            .Call([this] { E1->GameOver(true); });
    }

    /// The rope takes the cage again.
    void Release(Ref<RigidBody> cage) override {
        if (const Ref<RopeLink> link = cage->Get<RopeLink>()) link->SetIgnoresRopes(false);
    }

    void MoveDown() {
        Level2->PlayForward();
        Tween().LocalMoveY(Spike, Spike->LocalPosition().y + kSpikeDrop, kSpikeSeconds).Linear();
    }
};

REGISTER_COMPONENT(Stage_208)

}  // namespace
