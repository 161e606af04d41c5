#include "stages/script.h"

namespace {

/// The room floods only when three things are done, in any order: the patch on the tank burst, the floor under it
/// broken, and the door shut. The last of them lets the water in, and it closes over the villain's head.
class Stage_F116 final : public Component {
    static constexpr float kDrownSeconds = 5;
    /// When the patch comes last, the water must first rise upstairs.
    static constexpr float kPatchLastSeconds = 2;
    static constexpr float kLeakLifeMin = 1;
    static constexpr float kLeakLifeMax = 2.4f;
    static constexpr float kGushRate = 1000;
    static constexpr float kDripRate = 20;

    Ref<SwitchObject> Patch;
    Ref<ParticleSystem> WaterFx;
    Ref<ScaleTween> Water;
    Ref<SwitchObject> Door;
    Ref<Enermy> Enemy;
    Ref<ParticleSystem> Fx1;
    Ref<ParticleSystem> Fx2;
    Ref<SwitchObject> Floor;
    Ref<SceneObject> Extra;
    FIELDS(Patch, WaterFx, Water, Door, Enemy, Fx1, Fx2, Floor, Extra)

    bool _open = true;
    bool _break = false;
    bool _breakFloor = false;

    void Enabled() override {
        ListenWhileEnabled(Door->SwitchEvent, &Stage_F116::Open);
        ListenWhileEnabled(Patch->SwitchEvent, &Stage_F116::Break);
        ListenWhileEnabled(Floor->SwitchEvent, &Stage_F116::BreakFloor);
    }

    void Finish() {
        Show(Extra);
        Tween().DelayedCall(kDrownSeconds, [this] { Enemy->GameClear(false); });
    }

    void Break() {
        _break = true;
        Water->PlayForward();
        Show(WaterFx);
        Tween().DelayedCall(Water->Duration() + Water->Delay(), [this] { WaterFx->Stop(); });
        Fx1->SetLifetime(Random::Range(kLeakLifeMin, kLeakLifeMax));
        Fx1->SetRate(kGushRate);
        Fx2->SetLifetime(Random::Range(kLeakLifeMin, kLeakLifeMax));
        Fx2->SetRate(kDripRate);
        if (_breakFloor && !_open) Tween().DelayedCall(kPatchLastSeconds, [this] { Finish(); });
    }

    void Open() {
        _open = false;
        if (_breakFloor && _break) Finish();
    }

    void BreakFloor() {
        _breakFloor = true;
        if (_break && !_open) Finish();
    }
};

REGISTER_COMPONENT(Stage_F116)

}  // namespace
