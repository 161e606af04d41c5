/*
 * Two switches feed a countdown: their events only set flags and reshape the smoke, while the
 * per-frame step spends the remaining seconds as long as the fire burns and the door is shut. When
 * they run out, the listed enemies are finished once and the count stops for good.
 */
#include "stages/script.h"

namespace {

/// A room with a fire and a door. Six seconds of smoke behind a shut door finish everyone in it.
class StageLessOxygen final : public Component {
    static constexpr float kBreathSeconds = 6;

    /// On while it burns.
    Ref<SwitchObject> _fireObject;
    /// On while it is shut.
    Ref<SwitchObject> _doorObject;
    Ref<ParticleSystem> _particleSmoke;
    List<Ref<Enermy>> _listEnemy;
    FIELDS(_fireObject, _doorObject, _particleSmoke, _listEnemy)

    bool _wasFired = false;
    // Counts as open until the door's switch reports otherwise, so no time is spent before that.
    bool _warDoorOpen = true;
    float _timeRemain = kBreathSeconds;
    bool shouldUpdate = true;

    void Enabled() override {
        ListenWhileEnabled(_fireObject->SwitchEvent, &StageLessOxygen::OnFireChange);
        ListenWhileEnabled(_doorObject->SwitchEvent, &StageLessOxygen::OnDoorChange);
    }

    void FirstActive() override { Hide(_particleSmoke); }

    void Frame() override {
        if (!shouldUpdate || _warDoorOpen || !_wasFired) return;
        _timeRemain -= Time::Delta();
        if (_timeRemain >= 0) return;
        shouldUpdate = false;
        for (const Ref<Enermy> enemy : _listEnemy) enemy->GameClear(false);
    }

    void OnFireChange(bool burns, Ref<SceneObject>) {
        _wasFired = burns;
        _particleSmoke->Object()->SetActive(burns);
    }

    void OnDoorChange(bool shut, Ref<SceneObject>) {
        _warDoorOpen = !shut;
        if (shut) {
            SetSmoke({1, 4}, 10, 12);
        } else {
            SetSmoke({1, 2}, 2, 1);
            // Opening the door gives back the full six seconds. Putting the fire out only pauses
            // the count: after 4 seconds of smoke, a relit fire has 2 left.
            _timeRemain = kBreathSeconds;
        }
    }

    void SetSmoke(FloatRange size, float seconds, float rate) {
        _particleSmoke->SetSize(size);
        _particleSmoke->SetDuration(seconds);
        _particleSmoke->SetLifetime(seconds);
        _particleSmoke->SetRate(rate);
    }
};

REGISTER_COMPONENT(StageLessOxygen)

}  // namespace
