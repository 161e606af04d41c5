/*
 * Runs lever and platform pairs matched by index, and settles the stage after the charge goes off.
 * A lever locks itself, turns its handle and sends its platform on a keyed tween, whose end
 * unlocks the lever. The blast kills those tweens and starts the delayed check, which reads the
 * death counts; deaths from before the blast count too.
 */
#include "blocks/characters/ally.h"
#include "blocks/characters/ally_human.h"
#include "stages/script.h"

namespace {

/// Three levers each raise or lower a platform by 4.5; the charge's blast sweeps the upper level. Two seconds after
/// it, the stage is lost if the girl died, and won if both villains did.
class Stage3Switch2Target final : public Component {
    static constexpr float kRise = 4.5f;
    static constexpr float kRiseSeconds = 1;
    static constexpr float kHandleAngle = 30;
    static constexpr float kHandleSeconds = 0.2f;
    static constexpr float kCheckDelay = 2;

    Ref<SwitchObject> TNTObject;
    Ref<SceneObject> ExplosiveEffect;
    List<Ref<SceneObject>, 3> ListPlatForms;
    List<Ref<SwitchObject>> ListSwitch;
    List<Ref<SceneObject>, 3> ListRotationObject;
    Ref<Enermy> Target1, Target2;
    Ref<AllyHuman> Ally;
    FIELDS(TNTObject, ExplosiveEffect, ListPlatForms, ListSwitch, ListRotationObject, Target1, Target2, Ally)

    std::vector<bool> ListCanTriggerSwitch;
    /// +1 up, -1 down: where each platform goes next.
    std::vector<int> ListDirection;
    int TotalTargetDead = 0;
    int TotalAllyDead = 0;

    void FirstActive() override {
        ListCanTriggerSwitch = {true, true, true};
        ListDirection = {1, -1, -1};
        Hide(ExplosiveEffect);
    }

    void Enabled() override {
        ListenWhileEnabled(Target1->OnDead, &Stage3Switch2Target::TargetDead);
        ListenWhileEnabled(Target2->OnDead, &Stage3Switch2Target::TargetDead);
        ListenWhileEnabled(Ally->Dead, &Stage3Switch2Target::AllyDead);
        ListenWhileEnabled(TNTObject->SwitchEvent, &Stage3Switch2Target::TNTTrigger);
        ListenToSwitches(this, ListSwitch, &Stage3Switch2Target::TriggerSwitch);
    }

    void TriggerSwitch(bool, Ref<SceneObject> lever) {
        const int k = IndexOf(ListSwitch, lever);
        // A lever not in the list gives a negative index, and one whose platform is still moving
        // is ignored. k also indexes the three-entry lists, so ListSwitch must keep their order
        // and hold at most three.
        if (k < 0 || !ListCanTriggerSwitch[k]) return;
        ListCanTriggerSwitch[k] = false;
        const int direction = ListDirection[k];

        const Ref<SceneObject> handle = ListRotationObject[k];
        // A handle at -30 differs from 30 by 60, or by 300 if the angle reads as 330, so it goes
        // to 30. The 0.2 s turn ends before the 1 s ride unlocks the lever, so the angle read here
        // has settled.
        const bool atFirstStop = std::abs(handle->LocalAngles().z - kHandleAngle) < 0.5f;
        Tween().LocalRotate(handle, {0, 0, atFirstStop ? -kHandleAngle : kHandleAngle}, kHandleSeconds).Linear();
        ListDirection[k] = -direction;

        const Ref<SceneObject> platform = ListPlatForms[k];
        // Platform 0 starts with direction 1: from y = 2 it rises to 6.5, and the flipped sign
        // brings it back to 2 next time.
        Tween()
            .LocalMoveY(platform, platform->LocalPosition().y + direction * kRise, kRiseSeconds)
            .Linear()
            .Keyed(this)
            .OnComplete([this, k] { ListCanTriggerSwitch[k] = true; });
    }

    void TNTTrigger(bool, Ref<SceneObject> charge) {
        // Platforms on their way stop where they are, and their levers stay locked.
        Tween().Kill(this);
        // Moved before it is shown, so the effect does not appear at its old place.
        ExplosiveEffect->SetPosition(charge->Position());
        Show(ExplosiveEffect);
        Start(CheckGameEnd());
    }

    Routine CheckGameEnd() {
        co_await Seconds(kCheckDelay);
        // The girl's death outweighs two dead villains; with her alive and fewer than two dead,
        // the check ends without a result.
        if (TotalAllyDead == 1) {
            Lose();
        } else if (TotalAllyDead == 0 && TotalTargetDead == 2) {
            Win();
        }
    }

    void TargetDead() { ++TotalTargetDead; }
    void AllyDead() { ++TotalAllyDead; }
};

REGISTER_COMPONENT(Stage3Switch2Target)

}  // namespace
