#include "stages/script.h"

namespace {

/// The charge at the top drops the first weight and makes him jump: onto the stair while it stands, far off once it
/// is broken. Breaking the stair after the top blast drops the second weight on him.
class Stage172 final : public Component {
    /// 0 is the one who jumps.
    List<Ref<Enermy>, 1> enermies;
    /// 0 is the charge at the top, 1 the stair.
    List<Ref<SwitchObject>> switchObjects;
    /// 0 comes down with the top blast, 1 after the stair breaks.
    List<Ref<HurtObject>, 2> fakeHurtObjects;
    bool isStairBroken = false;
    bool isTopDead = false;
    FIELDS(enermies, switchObjects, fakeHurtObjects, isStairBroken, isTopDead)

    void Enabled() override { ListenToSwitches(this, switchObjects, &Stage172::OnSwitched); }

    void OnSwitched(bool, Ref<SceneObject> obj) {
        switch (IndexOf(switchObjects, obj)) {
            case 0: TopBlast(obj); break;
            case 1: StairBreak(); break;
            default: break;
        }
    }

    void TopBlast(Ref<SceneObject> charge) {
        SpawnBlast(charge->Position() + Vec3{0, 0, -1}, Object());
        PlayBlastSound();
        const bool stairWasBroken = isStairBroken;
        isTopDead = true;
        Drop(fakeHurtObjects.at(0));
        const Ref<Enermy> jumper = enermies.at(0);
        TweenSequence jump = Tween().Sequence().Keyed(this);
        if (stairWasBroken) {
            jump.Append(Tween().LocalJump(jumper, {10, 0, -1.03f}, 2, 1, 1)).Interval(1);
        } else {
            jump.Append(Tween().LocalJump(jumper, {3.2f, 5.1f, -1.03f}, 2.5f, 1, 1));
        }
    }

    void StairBreak() {
        const bool topWasDead = isTopDead;
        isStairBroken = true;
        if (!topWasDead) return;
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(0.3f)
            .Call([this] { Drop(fakeHurtObjects.at(1)); })
            .Interval(2)
            .Call([] { Win(); });
    }
};

REGISTER_COMPONENT(Stage172)

}  // namespace
