/*
 * Sends the target back and forth between two paths, each finished walk leading through a random
 * wait to the next, and runs a countdown in Frame. The triggers only record where he is, and the
 * door switch stops or restarts the walking and sets the countdown. Time runs down only while the
 * cooling is on, the door is shut and he is inside; once it is spent, _isEnd blocks any further
 * walk or count.
 */
#include "stages/script.h"

namespace {

/// The target wanders in and out of a cold store. Shut him in with the cooling on, and 5 s later he freezes.
class StageFrozenRoom final : public Component {
    static constexpr float kWalkSpeed = 1.5f;
    static constexpr float kSecondsToFreeze = 5;
    /// Stands for "not counting" while the door is open.
    static constexpr float kNotCounting = 999;

    Ref<SwitchObject> _doorTrigger;
    Ref<SwitchObject> _onPowerTrigger;
    Ref<TriggerWithPlayer> _triggerPlayerOnRoom;
    Ref<TriggerWithPlayer> _triggerCanShootDoor;
    /// Shown while the cooling runs.
    Ref<SceneObject> _lightObj;
    List<Ref<SceneObject>> _listAirConditional;
    Ref<SceneObject> _pathIn;
    Ref<SceneObject> _pathOut;
    Ref<ObjectMovement> _target;
    Ref<SceneObject> ParticleColdRoom;
    FIELDS(_doorTrigger, _onPowerTrigger, _triggerPlayerOnRoom, _triggerCanShootDoor, _lightObj, _listAirConditional,
           _pathIn, _pathOut, _target, ParticleColdRoom)

    bool _wasPlayerOnRoom = false;
    // Flipped by each door switch, so the scene has to start with the door open.
    bool _doorClose = false;
    // The direction he was last sent in, not where he is. Sent in but still outside, this is true
    // while _wasPlayerOnRoom is false, which is how a shutting door knows he has yet to pass
    // through.
    bool _MoveIn = false;
    float _countTime = 0;
    bool _isEnd = false;

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &StageFrozenRoom::GameStart);
        ListenWhileEnabled(_doorTrigger->SwitchEvent, &StageFrozenRoom::DoorTrigger);
        ListenWhileEnabled(_onPowerTrigger->SwitchEvent, &StageFrozenRoom::PowerTrigger);
        ListenWhileEnabled(_triggerPlayerOnRoom->TriggerPlayer, &StageFrozenRoom::PlayerEnterRoom);
        ListenWhileEnabled(_triggerCanShootDoor->TriggerPlayer, &StageFrozenRoom::CanShootDoorTrigger);
    }

    void FirstActive() override {
        ParticleColdRoom->SetActive(false);
        _lightObj->SetActive(false);
        Listen(_target->MoveDone, &StageFrozenRoom::MoveDone);
    }

    void GameStart() {
        // If the door was shut before the start tap he stays put; opening it later sets him going
        // through MoveDone.
        if (!_doorClose) MoveIn();
    }

    void MoveIn() {
        _MoveIn = true;
        _target->SetPathManual(_pathIn, kWalkSpeed);
        _target->MovePathManual();
    }

    void MoveOut() {
        _MoveIn = false;
        _target->SetPathManual(_pathOut, kWalkSpeed);
        _target->MovePathManual();
    }

    /// He dawdles a while, then heads the other way if the door lets him.
    void MoveDone() {
        // Keeps him still when the door is opened after he has frozen.
        if (_isEnd) return;
        Tween()
            .DelayedCall(Random::Range(1.5f, 3.0f),
                         [this] {
                             // Checked when the wait is over, since the door may have been shut
                             // during it.
                             if (_doorClose) return;
                             if (_MoveIn) {
                                 MoveOut();
                             } else {
                                 MoveIn();
                             }
                         })
            .Keyed(this);
    }

    void DoorTrigger() {
        _doorClose = !_doorClose;
        if (!_doorClose) {
            _countTime = kNotCounting;
            // Drops a wait already under way, so that the MoveDone call below leaves just one
            // pending.
            Tween().Kill(this);
            _target->StopMove();
            // Taken from where he really is, as his last walk may have been cut short. Inside
            // gives true, so after the wait he walks out; outside gives false, so he walks in.
            _MoveIn = _wasPlayerOnRoom;
            MoveDone();
            return;
        }
        _countTime = kSecondsToFreeze;
        // Only a walk through the doorway is cut short.
        if (_wasPlayerOnRoom != _MoveIn) _target->StopMove();
    }

    void PowerTrigger() {
        ParticleColdRoom->SetActive(true);
        _lightObj->SetActive(true);
        for (const Ref<SceneObject> unit : _listAirConditional) {
            Tween().ShakePosition(unit, 0.1f, 0.015f, 30, 90, true).Looped(kEndless);
        }
    }

    void PlayerEnterRoom(bool inside, Ref<SceneObject>) { _wasPlayerOnRoom = inside; }

    /// Nobody can shut the door on him while he stands in it.
    void CanShootDoorTrigger(bool inDoorway, Ref<SceneObject>) { SetCollidersEnabled(_doorTrigger, !inDoorway); }

    void Frame() override {
        // The active light doubles as the "cooling is on" flag. While a condition fails the count
        // holds its value: shut the door, turn the cooling on 3 s later, and the full 5 s still
        // lie ahead.
        if (_isEnd || !_lightObj->IsActive() || !_wasPlayerOnRoom || !_doorClose) return;
        _countTime -= Time::Delta();
        if (_countTime > 0) return;
        _isEnd = true;
        const Ref<Enermy> frozen = _target->Get<Enermy>();
        frozen->DeadAnimation();
        After(1.5f, [frozen] { frozen->GameClear(false); });
    }
};

REGISTER_COMPONENT(StageFrozenRoom)

}  // namespace
