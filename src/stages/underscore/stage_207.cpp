#include "stages/script.h"

namespace {

/// Three targets, two levers. One lever raises its pair 7 units, the other lowers its own pair as far; the stage is
/// won once all three have met what kills them.
class Stage_207 final : public Component {
    static constexpr float kRise = 7;
    static constexpr float kRiseSeconds = 0.7f;
    static constexpr int kTargets = 3;

    Ref<SwitchObject> FS1;
    Ref<SwitchObject> FS2;
    Ref<TweenComponent> S1;
    Ref<TweenComponent> S2;
    Ref<SceneObject> P1;
    Ref<SceneObject> E1;
    Ref<SceneObject> P2;
    Ref<SceneObject> E2;
    Ref<Enermy> En1;
    Ref<Enermy> En2;
    Ref<Enermy> En3;
    FIELDS(FS1, FS2, S1, S2, P1, E1, P2, E2, En1, En2, En3)

    int _count = 0;

    void Enabled() override {
        ListenWhileEnabled(FS1->SwitchEvent, &Stage_207::Move1);
        ListenWhileEnabled(FS2->SwitchEvent, &Stage_207::Move2);
        for (const Ref<Enermy> target : {En1, En2, En3}) ListenWhileEnabled(target->OnDead, &Stage_207::OnDead);
    }

    void Move1(bool, Ref<SceneObject> g) { MovePair(g, S1, P1, E1, kRise); }
    void Move2(bool, Ref<SceneObject> g) { MovePair(g, S2, P2, E2, -kRise); }

    /// The switch takes no second tap; both of its pair move together.
    void MovePair(Ref<SceneObject> g, Ref<TweenComponent> animation, Ref<SceneObject> first, Ref<SceneObject> second,
                  float by) {
        SetCollidersEnabled(g, false);
        animation->PlayForward();
        for (const Ref<SceneObject> each : {first, second}) {
            Tween().LocalMoveY(each, each->LocalPosition().y + by, kRiseSeconds).Linear();
        }
    }

    void OnDead() {
        if (++_count == kTargets) Invoke(this, 2, [] { Win(); });
    }
};

REGISTER_COMPONENT(Stage_207)

}  // namespace
