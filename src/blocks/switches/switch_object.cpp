/*
 * Turns taps into a switch's reactions. TriggerSwitch flips the state, then CheckSwitchStatus
 * spends the tap, tells the listeners and acts by type. A lit fire works apart from taps, through
 * TriggerStay.
 */
#include "blocks/switches/switch_object.h"

#include "blocks/actions.h"
#include "blocks/hazards/blast.h"
#include "engine/fracture/fracture.h"
#include "engine/tween/tween.h"
#include "engine/visual/tap_cue.h"

REGISTER_COMPONENT(SwitchObject)

void SwitchObject::FirstActive() {
    // Replaces whatever the field was given: the rotation at first activation is the one that a
    // door shuts to.
    _startEulerAngle = Object()->Angles();
    // Whatever a shot can flip shows it, even where its own colours have no amber.
    if (!Object()->GetInParents<TapCue>()) Object()->Add<TapCue>();
    ShowCue();
    ShowState();
    if (_switchType != SwitchType::BreakChildren) return;
    for (const Ref<SceneObject> child : Object()->Children()) Fracture::Crack(child);
}

void SwitchObject::TriggerSwitch() {
    if (_activeTime <= 0) return;
    _isOn = !_isOn;
    CheckSwitchStatus();
}

void SwitchObject::TriggerLever() {
    _isLeverOn = !_isLeverOn;
    LeverEvent(_isLeverOn, Object());
}

void SwitchObject::DoorRotateBack() {
    SwingTo(_startEulerAngle);
}

void SwitchObject::SetDesireEulerAngle() {
    _targetEulerAngle = Object()->Angles();
}

void SwitchObject::SetActiveTime(int taps) {
    _activeTime = taps;
    ShowCue();
}

void SwitchObject::ShowCue() {
    if (const Ref<TapCue> cue = Get<TapCue>()) cue->SetEnabled(_activeTime > 0);
}

void SwitchObject::CheckSwitchStatus() {
    // Spent before the event, so that a listener's SetActiveTime holds: on the last tap the count
    // is already 0, and a listener that sets 1 leaves 1.
    --_activeTime;
    ShowCue();
    SwitchEvent(_isOn, Object());
    switch (_switchType) {
        case SwitchType::Fire:
            ShowState();
            DriveMovers();
            break;
        case SwitchType::Door:
            // A tap in mid-swing drops the running swing, so that two tweens don't pull at one
            // rotation.
            Tween().Kill(this);
            SwingTo(_isOn ? _targetEulerAngle : _startEulerAngle);
            break;
        // Undoes the flip in TriggerSwitch: off becomes on for the event, then off again for the
        // next tap.
        case SwitchType::Lever: _isOn = !_isOn; break;
        case SwitchType::BreakChildren: BreakChildren(); break;
        case SwitchType::None:
        case SwitchType::TapActive1Time: break;
    }
}

void SwitchObject::TriggerStay(Ref<Collider> other) {
    if (_switchType != SwitchType::Fire || !_isOn) return;
    const Ref<SceneObject> charge = other;
    // Stay can repeat while the charge overlaps, so one that is already doomed is skipped and
    // blows up once.
    if (!charge->NameContains("Explose") || charge->IsDoomed()) return;
    PlayBlastSound();
    const Ref<SceneObject> blast = SpawnDeadlyBlast(charge->Position(), Object()->Parent());
    Destroy(charge);
    FireExplose(blast);
}

void SwitchObject::ShowState() {
    if (_onObject) _onObject->SetActive(_isOn);
    if (_offObject) _offObject->SetActive(!_isOn);
}

void SwitchObject::DriveMovers() {
    for (const Ref<ObjectMovement> mover : _listObj) {
        if (!mover) continue;
        if (_isOn) {
            mover->ActiveMove();
        } else {
            mover->DeactiveMove();
        }
    }
}

void SwitchObject::SwingTo(Vec3 angles) {
    Tween().Rotate(Object(), angles, _doorCloseDuration).Linear().Keyed(this);
}

void SwitchObject::BreakChildren() {
    TotalChild = Object()->ChildCount();
    for (const Ref<SceneObject> child : Object()->Children()) {
        BurstOrExplode(child);
        // With three children the count goes 2, 1, 0, and the object goes with the last. Without
        // children the loop never runs and the object stays.
        if (--TotalChild <= 0) Destroy(Object());
    }
}
