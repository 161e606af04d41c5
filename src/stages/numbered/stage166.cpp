/*
 * Switch events set flags, restyle the smoke and refill countdowns; the per-frame step reads the
 * flags and runs one countdown per villain. The first needs a lit fire and a shut first door, the
 * second needs a shut second door and a broken floor as well. A countdown that runs out ends its
 * villain through GameClear, and the deaths are counted towards the win.
 */
#include "stages/script.h"

namespace {

/// The fire fills the first room with smoke, and once the floor between them is broken, the second room too. A
/// villain dies when his room's door has stayed shut for 6 s with the smoke in it; opening the door starts the time
/// again. Won 2 s after the second death.
class Stage166 final : public Component {
    static constexpr float kChokeSeconds = 6;

    Ref<SwitchObject> _fireObject;
    Ref<SwitchObject> _door1;
    Ref<SwitchObject> _door2;
    Ref<SwitchObject> _floor;
    Ref<ParticleSystem> _particleSmoke;
    Ref<ParticleSystem> _particleSmokeTemp;
    Ref<Enermy> _enemy1;
    Ref<Enermy> _enemy2;
    FIELDS(_fireObject, _door1, _door2, _floor, _particleSmoke, _particleSmokeTemp, _enemy1, _enemy2)

    bool _wasFired = false;
    // Both doors count as open until a switch event reports true, so neither countdown can begin
    // before its door has been worked.
    bool _warDoorOpen1 = true;
    bool _warDoorOpen2 = true;
    bool _isFloorBroken = false;
    float _timeRemain1 = kChokeSeconds;
    float _timeRemain2 = kChokeSeconds;
    // Cleared when the countdown runs out, so that GameClear is not called again on every later
    // frame.
    bool shouldUpdate1 = true;
    bool shouldUpdate2 = true;
    int _deadCount = 0;

    void Enabled() override {
        ListenWhileEnabled(_fireObject->SwitchEvent, &Stage166::OnFireChange);
        ListenWhileEnabled(_door1->SwitchEvent, &Stage166::OnDoorChange1);
        ListenWhileEnabled(_door2->SwitchEvent, &Stage166::OnDoorChange2);
        ListenWhileEnabled(_floor->SwitchEvent, &Stage166::Floor_SwitchEvent);
        ListenWhileEnabled(Enermy::Dead, &Stage166::Enemy_Dead);
    }

    void FirstActive() override { _particleSmoke->Object()->SetActive(false); }

    /// Smoke that stays in a closed room, and thins out of an open one.
    void ApplyRoom2Settings() {
        _particleSmokeTemp->SetGravity(0.004f);
        _particleSmokeTemp->SetLifetime(_warDoorOpen2 ? 12.0f : 30.0f);
        _particleSmokeTemp->SetRate(_warDoorOpen2 ? 11.0f : 45.0f);
        _particleSmokeTemp->SetHitRadiusScale(_warDoorOpen2 ? 0.7f : 0.2f);
    }

    void ShowRoom2Smoke() {
        _particleSmokeTemp->Object()->SetActive(true);
        ApplyRoom2Settings();
    }

    void OnFireChange(bool value, Ref<SceneObject>) {
        _wasFired = value;
        _particleSmoke->Object()->SetActive(value);
        // Fire and broken floor may come in either order; whichever is second shows the smoke,
        // here or in Floor_SwitchEvent.
        if (value && _isFloorBroken) ShowRoom2Smoke();
    }

    void OnDoorChange1(bool value, Ref<SceneObject>) {
        _warDoorOpen1 = !value;
        if (_warDoorOpen1) {
            _particleSmoke->SetSize({1, 2});
            _particleSmoke->SetLifetime(3);
            _particleSmoke->SetRate(1);
            _particleSmoke->SetGravity(0);
            _timeRemain1 = kChokeSeconds;
        } else {
            _particleSmoke->SetSize({1, 4});
            _particleSmoke->SetLifetime(12);
            _particleSmoke->SetRate(15);
            _particleSmoke->SetGravity(0.018f);
        }
    }

    void OnDoorChange2(bool value, Ref<SceneObject>) {
        _warDoorOpen2 = !value;
        // Before the floor breaks, keeping the flag is enough: ShowRoom2Smoke later picks its
        // settings by it, and the second countdown has not run yet, so it is still full.
        if (!_isFloorBroken) return;
        _particleSmokeTemp->SetSize({1, 4});
        ApplyRoom2Settings();
        if (_warDoorOpen2) _timeRemain2 = kChokeSeconds;
    }

    void Floor_SwitchEvent() {
        _isFloorBroken = true;
        if (_wasFired) ShowRoom2Smoke();
    }

    void Enemy_Dead() {
        if (++_deadCount == 2) Invoke(this, 2, [] { Win(); });
    }

    void Frame() override {
        // A fire that goes out only pauses the countdown, while an opened door refills it: after 4
        // s shut, 2 s are left, but opening the door makes it 6 again.
        if (shouldUpdate1 && !_warDoorOpen1 && _wasFired) {
            _timeRemain1 -= Time::Delta();
            if (_timeRemain1 < 0) {
                shouldUpdate1 = false;
                _enemy1->GameClear(false);
            }
        }
        if (shouldUpdate2 && !_warDoorOpen2 && _wasFired && _isFloorBroken) {
            _timeRemain2 -= Time::Delta();
            if (_timeRemain2 < 0) {
                shouldUpdate2 = false;
                _enemy2->GameClear(false);
            }
        }
    }
};

REGISTER_COMPONENT(Stage166)

}  // namespace
