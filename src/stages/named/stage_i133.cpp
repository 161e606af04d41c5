/*
 * Routes every switch group to its own handler and keeps the state they share: a count of wall
 * switches, a flag that lets the TNT kill, and a count of deaths. The wall handler must have run
 * its course before a TNT shot can kill. Winning hangs on the villains' own death events and not
 * on the TNT handler, so a death from another cause counts as well.
 */
#include "stages/script.h"

namespace {

/// Two villains behind walls, a heap of TNT and switches sorted into groups: a shot at one of groups A to D sets off
/// the rest of its group, one of group E bursts its whole group. The second wall switch lowers the walls, and half a
/// second later the TNT can reach the villains. Any charge sets off them all.
class StageI133 final : public Component {
    static constexpr float kWallDrop = 2.85f;
    static constexpr float kWallSeconds = 1;
    // Half of kWallSeconds: the TNT becomes deadly while the walls are still on their way down.
    static constexpr float kArmed = 0.5f;
    static constexpr int kSwitchesToLower = 2;
    static constexpr Vec3 kBlastOffset{0, 0.5f, -0.25f};
    static constexpr float kWinDelay = 1.5f;
    static constexpr int kTargets = 2;

    Ref<Enermy> Target1;
    Ref<Enermy> Target2;
    List<Ref<SceneObject>> ListWall;
    List<Ref<SwitchObject>> ListA;
    List<Ref<SwitchObject>> ListB;
    List<Ref<SwitchObject>> ListC;
    List<Ref<SwitchObject>> ListD;
    List<Ref<SwitchObject>> ListE;
    List<Ref<SwitchObject>> ListTnt;
    List<Ref<SwitchObject>> ListSwitchActiveWall;
    Ref<SceneObject> ExplosionTemplate;
    FIELDS(Target1, Target2, ListWall, ListA, ListB, ListC, ListD, ListE, ListTnt, ListSwitchActiveWall,
           ExplosionTemplate)

    int TotalTargetDead = 0;
    // Counts switch events, not distinct switches.
    int TotalSwitchActive = 0;
    bool CanDead = false;

    void Enabled() override {
        ListenWhileEnabled(Target1->OnDead, &StageI133::TargetDead);
        ListenWhileEnabled(Target2->OnDead, &StageI133::TargetDead);
        ListenToSwitches(this, ListA, &StageI133::ObjASwitch);
        ListenToSwitches(this, ListB, &StageI133::ObjBSwitch);
        ListenToSwitches(this, ListC, &StageI133::ObjCSwitch);
        ListenToSwitches(this, ListD, &StageI133::ObjDSwitch);
        ListenToSwitches(this, ListE, &StageI133::ObjESwitch);
        ListenToSwitches(this, ListTnt, &StageI133::TNTSwitch);
        ListenToSwitches(this, ListSwitchActiveWall, &StageI133::SwitchActiveWall);
    }

    // The fired switch is passed along so that the group's handler can leave it out; group E needs
    // no such argument, as its whole list bursts.
    void ObjASwitch(bool, Ref<SceneObject> fired) { FireTheOthers(ListA, fired); }
    void ObjBSwitch(bool, Ref<SceneObject> fired) { FireTheOthers(ListB, fired); }
    void ObjCSwitch(bool, Ref<SceneObject> fired) { FireTheOthers(ListC, fired); }
    void ObjDSwitch(bool, Ref<SceneObject> fired) { FireTheOthers(ListD, fired); }

    void ObjESwitch() { BurstThenExplodeAll(ListE); }

    void SwitchActiveWall() {
        // The first event only raises the count to 1 and returns; the second makes it 2 and goes
        // on to lower the walls.
        if (++TotalSwitchActive < kSwitchesToLower) return;
        for (const Ref<SceneObject> wall : ListWall) {
            Tween().LocalMoveY(wall, wall->LocalPosition().y - kWallDrop, kWallSeconds).Eased(Ease::InSine);
        }
        Tween().DelayedCall(kArmed, [this] { CanDead = true; }).Keyed(this);
    }

    void TNTSwitch(bool, Ref<SceneObject> fired) {
        for (const Ref<SwitchObject> charge : ListTnt) {
            // The charge that was shot has already switched, so only the others are triggered
            // here.
            if (charge->Object() != fired) charge->TriggerSwitch();
            charge->Object()->SetActive(false);
            const Ref<SceneObject> blast = Copy(ExplosionTemplate, fired->Parent());
            blast->SetActive(true);
            blast->SetPosition(fired->Position() + kBlastOffset);
            PlayBlastSound();
        }
        // The flag is tested only at the shot. By now the charges are already switched off, so TNT
        // fired too early is spent without killing, and the flag turning true later does not make
        // up for it.
        if (!CanDead) return;
        const Ref<SceneObject> second = Target2->Object();
        second->SetLocalAngles(Target1->Object()->LocalAngles());
        second->SetLocalScale(Target1->Object()->LocalScale());
        // These calls leave the ending to TargetDead, which waits for both deaths.
        Target1->DeadWithOutCallGameEnd(true);
        Target2->DeadWithOutCallGameEnd(true);
    }

    void TargetDead() {
        // The first death only counts; the second starts the 1.5 s wait before the win. Either
        // villain may die first.
        if (++TotalTargetDead >= kTargets) After(kWinDelay, [] { Win(); });
    }
};

REGISTER_COMPONENT(StageI133)

}  // namespace
