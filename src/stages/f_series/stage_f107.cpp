#include "stages/script.h"

namespace {

/// Three levers turn three platforms. The trap floor drops the first man: onto the third platform, which can then
/// carry him, once the first lever has turned him over it, and to the ground otherwise. Cutting the rope drops the
/// spike and locks the second and third levers. Both deaths win.
class Stage_F107 final : public Component {
    static constexpr float kSecondsPerUnit = 0.075f;
    static constexpr float kPlatformTop = 0.2f;

    Ref<SwitchObject> L1, L2, L3;
    Ref<TweenComponent> P1, P2, P3;
    Ref<Enermy> E1;
    Ref<Enermy> E2;
    int _count = 0;
    Ref<SwitchObject> FRope;
    Ref<RigidBody> Spike;
    Ref<SwitchObject> Floor;
    bool _switch = false;
    bool _drop = false;
    FIELDS(L1, L2, L3, P1, P2, P3, E1, E2, _count, FRope, Spike, Floor, _switch, _drop)

    void Created() override { SetShots(6); }

    void Enabled() override {
        ListenWhileEnabled(FRope->SwitchEvent, &Stage_F107::CutRope);
        ListenWhileEnabled(E1->OnDead, &Stage_F107::UpdateCount);
        ListenWhileEnabled(E2->OnDead, &Stage_F107::UpdateCount);
        ListenWhileEnabled(L1->SwitchEvent, &Stage_F107::RotateA);
        ListenWhileEnabled(L2->SwitchEvent, &Stage_F107::RotateB);
        ListenWhileEnabled(L3->SwitchEvent, &Stage_F107::RotateC);
        ListenWhileEnabled(Floor->SwitchEvent, &Stage_F107::Drop);
    }

    void RotateA() {
        _switch = true;
        P1->PlayForward();
        PlayTweenOn(L1);
    }

    void RotateB() {
        if (_drop) return;
        P2->PlayForward();
        PlayTweenOn(L2);
    }

    void RotateC() {
        if (_drop) return;
        P3->PlayForward();
        PlayTweenOn(L3);
    }

    void CutRope() {
        Spike->SetMass(5);
        IgnoreRopes(Spike);
        _drop = true;
    }

    void Drop() {
        const Ref<SceneObject> man = E1->Object();
        man->SetParent(man->Parent()->Parent());
        const float y = man->Position().y;
        if (_switch) {
            Tween().MoveY(man, kPlatformTop, (y - kPlatformTop) * kSecondsPerUnit).Linear().OnComplete([this, man] {
                man->SetParent(P3->Object());
            });
        } else {
            Tween().MoveY(man, 0, y * kSecondsPerUnit).Linear();
        }
        BurstOrExplode(L1->Object());
    }

    void UpdateCount() {
        if (++_count >= 2) WinAfter(this, 2);
    }
};

REGISTER_COMPONENT(Stage_F107)

}  // namespace
