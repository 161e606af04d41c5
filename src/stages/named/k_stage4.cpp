#include "stages/script.h"

namespace {

/// Water from a hydrant washes a barrel off once the rock that chocks it is gone, and the barrel shoves the target
/// over an edge while the pools drain.
class KStage4 final : public Component {
    static constexpr Vec3 kDrained{1, 0.03f, 1};
    static constexpr float kTargetReleaseDelay = 1.25f;

    /// The hydrant.
    Ref<SwitchObject> VoiNuoc;
    /// The rock.
    Ref<SwitchObject> CucDa;
    /// The barrel, its roll and its travel.
    Ref<RigidBody> ThungPhi;
    Ref<RotationTween> ThungPhiXoay;
    Ref<PositionTween> ThungPhiDiChuyen;
    /// The target's travel.
    Ref<PositionTween> TargetDiChuyen;
    Ref<RigidBody> Target;
    Ref<SceneObject> waterTop;
    Ref<SceneObject> waterBottom;
    Ref<SceneObject> WaterParticle;
    FIELDS(VoiNuoc, CucDa, ThungPhi, ThungPhiXoay, ThungPhiDiChuyen, TargetDiChuyen, Target, waterTop, waterBottom,
           WaterParticle)

    bool WasBreakingRock = false;
    bool WasBreakingHydrant = false;

    void FirstActive() override {
        Listen(VoiNuoc->SwitchEvent, &KStage4::BanVoiNuoc);
        Listen(CucDa->SwitchEvent, &KStage4::BanCucDa);
    }

    void BanVoiNuoc() {
        WasBreakingHydrant = true;
        Start(NuocChay());
    }

    void BanCucDa() {
        WasBreakingRock = true;
        if (WasBreakingHydrant) PushTheBarrel();
    }

    Routine NuocChay() {
        Show(WaterParticle);
        co_await Seconds(0.5f);
        if (WasBreakingRock) PushTheBarrel();
        co_await Seconds(0.5f);
        ScaleTween::Begin(waterTop, 1.5f, kDrained);
        ScaleTween::Begin(waterBottom, 2.5f, kDrained);
    }

    void PushTheBarrel() {
        ThungPhi->SetKinematic(false);
        ThungPhiXoay->PlayForward();
        ThungPhiDiChuyen->PlayForward();
        TargetDiChuyen->PlayForward();
        After(kTargetReleaseDelay, [this] { Target->SetKinematic(false); });
    }
};

REGISTER_COMPONENT(KStage4)

}  // namespace
