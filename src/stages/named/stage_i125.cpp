#include "blocks/hazards/blood.h"
#include "stages/script.h"

namespace {

/// A charge hangs over a flooded pit in which the villain waits. Shooting the floor drains the pit, and the man
/// floating on it sinks with the water. Cut down while the water still stands, the charge lands wet and only falls
/// apart; cut down once the pit is dry, it goes off beside the villain. Left hanging, it goes off harmlessly.
class Stage_I125 final : public Component {
    Ref<ParticleSystem> WaterFx;
    Ref<SwitchObject> Floor;
    Ref<SwitchObject> FRope;
    Ref<SwitchObject> Tnt;
    Ref<RopeLine> Rope;
    /// Its duration is how long the pit takes to drain.
    Ref<ScaleTween> TopWater;
    Ref<ScaleTween> BotWater;
    Ref<PositionTween> Top;
    Ref<Enermy> E1;
    Ref<Enermy> E2;
    int Mask = 0;
    Ref<SceneObject> Wall;
    bool _drainWater = false;
    bool _cutRope = false;
    bool _wet = false;
    bool _break = false;
    FIELDS(WaterFx, Floor, FRope, Tnt, Rope, TopWater, BotWater, Top, E1, E2, Mask, Wall, _drainWater, _cutRope, _wet,
           _break)

    void Enabled() override {
        ListenWhileEnabled(Floor->SwitchEvent, &Stage_I125::LeakWater);
        ListenWhileEnabled(FRope->SwitchEvent, &Stage_I125::CutRope);
        ListenWhileEnabled(Tnt->SwitchEvent, &Stage_I125::Explode);
    }

    void LeakWater() {
        _break = true;
        TopWater->PlayForward();
        Top->PlayForward();
        After(TopWater->Duration(), [this] {
            TopWater->Object()->SetActive(false);
            _drainWater = true;
            HintIndicator::ShowAimByIndex(1);
        });
        BotWater->PlayForward();
        WaterFx->Play();
        const Ref<SceneObject> sinker = E2->Object();
        const float depth = sinker->LocalPosition().y;
        Tween().LocalMoveY(sinker, 0, depth * 0.1f).Linear();
    }

    void CutRope() {
        _cutRope = true;
        if (!_drainWater) _wet = true;
        HintIndicator::ShowAimByIndex(2);
        IgnoreRopes(Tnt->Object());
    }

    void Explode(bool, Ref<SceneObject> charge) {
        charge->SetActive(false);
        if (const Ref<RopeAttachment> hold = Rope->Attachment(1)) hold->SetEnabled(false);
        Wall->SetActive(true);
        if (!_cutRope) {
            SpawnHarmlessBlast(charge->Position() + Vec3{0, 0, -0.25f}, charge->Parent());
        } else if (_wet) {
            BurstOrExplode(charge);
        } else {
            SpawnHarmlessBlast(charge->Position() + Vec3{0, 0, -0.25f}, charge->Parent());
            E1->GameClear(true);
        }
        DetachFromRopes(Tnt->Object());
        PlayBlastSound();
    }
};

REGISTER_COMPONENT(Stage_I125)

}  // namespace
