/*
 * Counts lever taps in numberOfTurn and uses the count modulo four to turn the gun and to choose
 * the beam and its victims. OnLevelTurn clears isGunFinish for the length of a turn; a shot in
 * that time is only noted in isShouldFire, and the turn's last callback fires it. Fire lights the
 * beam, reports the deaths 0.1 s later, and the win or loss follows after two more seconds.
 */
#include "stages/script.h"

namespace {

/// A laser gun on a turntable stands between the villain and a girl. The lever turns it a quarter turn a tap, and a
/// shot at the gun fires the beam of where it points: at nobody, at both by way of the mirrors, at him, or at her.
class Stage300 final : public Component {
    static constexpr int kPositions = 4;
    static constexpr float kTurnSeconds = 0.1f;
    static constexpr float kBeamSeconds = 0.1f;
    static constexpr float kEndDelay = 2;
    static constexpr float kDoorSwing = -60;
    static constexpr float kDoorSeconds = 0.25f;

    Ref<SwitchObject> level;
    Ref<SwitchObject> gun;
    List<Ref<SceneObject>, 4> fireLazers;
    Ref<Enermy> target;
    Ref<Enermy> girl;
    Ref<SwitchObject> door;
    FIELDS(level, gun, fireLazers, target, girl, door)

    int numberOfTurn = 0;
    bool isGunFinish = false;
    bool isShouldFire = false;

    void Enabled() override {
        isGunFinish = true;
        ListenWhileEnabled(level->SwitchEvent, &Stage300::OnLevelTurn);
        ListenWhileEnabled(gun->SwitchEvent, &Stage300::OnGunFire);
        ListenWhileEnabled(door->SwitchEvent, &Stage300::OnDoorHit);
        HintIndicator::ShowAimByIndex(1);
    }

    void OnLevelTurn() {
        // A shot waiting for the turn to end locks the lever, so no further tap can change where
        // it goes.
        if (isShouldFire) return;
        const Ref<SceneObject> turret = gun->Object();
        // The old turn has to go first, or it would go on changing the angle that the cases below
        // set.
        Tween().Kill(turret);
        switch (numberOfTurn % kPositions) {
            case 0:
                SetLocalAngleZ(turret, -45);
                HintIndicator::HideAimByIndex(1);
                HintIndicator::ShowAimByIndex(2);
                break;
            case 1:
                SetLocalAngleZ(turret, 45);
                HintIndicator::HideAimByIndex(2);
                HintIndicator::ShowAimByIndex(3);
                break;
            case 2: SetLocalAngleZ(turret, 135); break;
            default: break;
        }
        SetAllActive(fireLazers, false);
        isGunFinish = false;
        // The count already names the position being turned to: the first tap turns from -45 to 45
        // for index 1, the second from 45 to 135 for index 2, the winning one.
        ++numberOfTurn;
        Tween()
            .Sequence()
            .Keyed(turret)
            .Append(Tween().LocalRotate(turret, {0, 0, 90}, kTurnSeconds, Turn::AboutOwnAxes))
            .Call([this] {
                isGunFinish = true;
                if (isShouldFire) Fire();
            });
    }

    void OnGunFire() {
        HintIndicator::HideAimByIndex(3);
        // A line that this stage has always logged; it stays.
        Log::Info("OnGunFire");
        if (isGunFinish) {
            Fire();
        } else {
            isShouldFire = true;
        }
    }

    void Fire() {
        const int index = numberOfTurn % kPositions;
        // Each position needs an entry in the list, even 0, where nobody is hit. The beam stays
        // lit until the next tap.
        fireLazers[index]->SetActive(true);
        // With its own copy of index and keyed to this, the call outlasts a tap that kills the
        // turret's tweens, and hits whoever the beam was fired at.
        Tween()
            .DelayedCall(kBeamSeconds,
                         [this, index] {
                             switch (index) {
                                 case 1:
                                     target->DeadWithOutCallGameEnd(true);
                                     girl->DeadWithOutCallGameEnd(true);
                                     Invoke(this, kEndDelay, [] { Lose(); });
                                     break;
                                 case 2:
                                     target->DeadWithOutCallGameEnd(true);
                                     Invoke(this, kEndDelay, [] { Win(); });
                                     break;
                                 case 3:
                                     girl->DeadWithOutCallGameEnd(true);
                                     Invoke(this, kEndDelay, [] { Lose(); });
                                     break;
                                 default: break;
                             }
                         })
            .Keyed(this);
    }

    void OnDoorHit() {
        Tween().Sequence().Keyed(this).Append(
            Tween().LocalRotate(door->Object(), {0, kDoorSwing, 0}, kDoorSeconds, Turn::AboutOwnAxes));
    }
};

REGISTER_COMPONENT(Stage300)

}  // namespace
