#pragma once

#include "stages/script.h"

/// The base of stages in which a lever swings a bar. Each accepted tap on the lever reports on or off, and the handle
/// and the bar set off towards the matching end.
///
/// A swing takes |end - z| / `_barSpeed`, where z is an angle read in [0, 360) and the end is 225 or 45, or -45 and
/// 225. The numbers are not a true angular distance: the same swing is quick from one side and slow from the other,
/// and the stages are timed on that, so keep them.
class LeverBar : public Component {
protected:
    Ref<SwitchObject> _lever;
    Ref<SceneObject> _bar;
    Ref<SceneObject> _leverbar;
    float _barSpeed = 150;
    FIELDS(_lever, _bar, _leverbar, _barSpeed)

    void Enabled() override { ListenWhileEnabled(_lever->SwitchEvent, &LeverBar::Lever_SwitchEvent); }

    virtual void Lever_SwitchEvent(bool isOn, Ref<SceneObject> lever) = 0;

    /// The seconds of a swing towards `end` for something that stands at the angle `z` now.
    float SwingSeconds(float end, float z) const { return std::abs(end - z) / _barSpeed; }
    static float AngleOf(Ref<SceneObject> object) { return object->LocalAngles().z; }

    /// Turns the handle to +45 when on and -45 when off, in `seconds`; the bar's own move is the stage's.
    TweenHandle SwingHandle(bool isOn, float seconds) {
        return Tween().LocalRotate(_leverbar, {0, 0, isOn ? 45.0f : -45.0f}, seconds).Linear().Keyed(_leverbar);
    }

    /// Tilts the bar to -45 when on and +45 when off, and the handle against it, both from where they stand.
    void TiltBar(bool isOn) {
        Tween().Kill(_bar);
        Tween().Kill(_leverbar);
        // A line that these stages have always logged; it stays.
        Log::Info("lever {}", isOn);
        const float seconds = SwingSeconds(isOn ? 225.0f : 45.0f, AngleOf(_bar));
        Tween().LocalRotate(_bar, {0, 0, isOn ? -45.0f : 45.0f}, seconds).Linear().Keyed(_bar);
        SwingHandle(isOn, seconds);
    }

    /// The charge goes off where it was shot. Inside `box` it sets `killer` loose; elsewhere it only makes a noise.
    bool BlowCharge(Ref<SwitchObject> charge, Ref<SceneObject> shot, Ref<Collider> box, Ref<RigidBody> killer) {
        SpawnHarmlessBlast(shot->Position(), Object()->Parent());
        charge->Object()->SetActive(false);
        if (!IsInside(box, charge)) return false;
        killer->SetKinematic(false);
        return true;
    }
};
