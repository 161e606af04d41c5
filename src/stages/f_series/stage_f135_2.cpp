#include "stages/script.h"

namespace {

/// Two villains wait on two lifts over the water, and either pull cord of the hoist lowers the next lift in turn:
/// the left one first, then the right. Spiked grilles guard the cords until they are shot away.
class Stage_F135_2 final : public Component {
    static constexpr float kDrop = 7.5f;
    static constexpr float kLowered = -0.5f;
    static constexpr float kSeconds = 0.75f;

    Ref<SwitchObject> FRope;
    Ref<SwitchObject> FRope2;
    Ref<RopeLine> Rope;
    Ref<RopeLine> Rope2;
    Ref<RopeLine> Rope3;
    Ref<RopeLine> Rope4;
    Ref<SceneObject> Handl1;
    Ref<SceneObject> Handle2;
    Ref<SceneObject> Handle3;
    Ref<SceneObject> Handle4;
    Ref<Enermy> E1;
    Ref<Enermy> E2;
    LayerMask Mask;
    List<Ref<SwitchObject>> Spike;
    bool _drop = false;
    FIELDS(FRope, FRope2, Rope, Rope2, Rope3, Rope4, Handl1, Handle2, Handle3, Handle4, E1, E2, Mask, Spike, _drop)

    void Enabled() override {
        ListenWhileEnabled(FRope->SwitchEvent, &Stage_F135_2::CutRope);
        ListenWhileEnabled(FRope2->SwitchEvent, &Stage_F135_2::CutRope2);
        ListenToSwitches(this, Spike, &Stage_F135_2::BreakSpike);
    }

    void CutRope() { Lower(); }
    void CutRope2() { Lower(); }

    /// The first accepted pull lowers the first lift, and every later one the second.
    void Lower() {
        const bool first = !std::exchange(_drop, true);
        const Ref<SceneObject> handle = first ? Handle3 : Handle4;
        const Ref<Enermy> target = first ? E1 : E2;
        const Ref<RopeLine> rope = first ? Rope3 : Rope4;
        // Both lifts go down to below where the first one stood when the pull came.
        Tween().LocalMoveY(handle, Handle3->Position().y - kDrop, kSeconds).Linear().OnComplete([rope] {
            if (rope) rope->Release(0);
        });
        const Ref<SceneObject> man = target->Object();
        Tween().LocalMoveY(man, kLowered, kSeconds).Linear();
        if (const Ref<RigidBody> body = man->Get<RigidBody>()) body->SetKinematic(true);
    }

    void BreakSpike(bool, Ref<SceneObject> go) { BurstOrExplode(go); }
};

REGISTER_COMPONENT(Stage_F135_2)

}  // namespace
