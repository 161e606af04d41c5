#pragma once

#include "blocks/movement/object_movement.h"
#include "engine/scene/component.h"

/// Makes its object, and any child without a switch of its own, react to shots.
class SwitchObject : public Component {
public:
    enum class SwitchType {
        None,
        /// Swaps two objects and starts movers. While on, it blows up what has "Explose" in its name.
        Fire,
        /// Swings between two rotations.
        Door,
        TapActive1Time,
        /// Springs back, so every tap reports the same value.
        Lever,
        /// Bursts its children and then goes.
        BreakChildren,
    };

    /// An accepted tap, with the new state and the switch's own object. Raised before the type's own action.
    Event<bool, Ref<SceneObject>> SwitchEvent;
    /// A lit fire blew something up; passes the blast.
    Event<Ref<SceneObject>> FireExplose;
    /// Every tap, accepted or not.
    Event<bool, Ref<SceneObject>> LeverEvent;
    /// Children that have yet to burst.
    int TotalChild = 0;

    /// Flips the switch, if it still accepts a tap.
    void TriggerSwitch();
    void TriggerLever();
    /// Swings a door shut without flipping it.
    void DoorRotateBack();
    /// Takes the present rotation as a door's open one.
    void SetDesireEulerAngle();

    /// How many taps it still accepts.
    int ActiveTime() const { return _activeTime; }
    void SetActiveTime(int taps);
    bool IsOn() const { return _isOn; }

protected:
    void FirstActive() override;
    void TriggerStay(Ref<Collider> other) override;
    /// The reaction to an accepted tap. An override calls this one first.
    virtual void CheckSwitchStatus();

private:
    void ShowState();
    /// The amber edge stays while it still accepts a tap.
    void ShowCue();
    void DriveMovers();
    void SwingTo(Vec3 angles);
    void BreakChildren();

    SwitchType _switchType = SwitchType::None;
    bool _isOn = false;
    bool _isLeverOn = false;
    Ref<SceneObject> _onObject;
    Ref<SceneObject> _offObject;
    List<Ref<ObjectMovement>> _listObj;
    /// A door's world angles when on and when off.
    Vec3 _targetEulerAngle{};
    Vec3 _startEulerAngle{};
    float _doorCloseDuration = 0.5f;
    int _activeTime = 1;
    FIELDS(_switchType, _isOn, _isLeverOn, _listObj, _targetEulerAngle, _startEulerAngle, _doorCloseDuration,
           _activeTime)
    OPTIONAL_FIELDS(_onObject, _offObject)
    CALLS(TriggerSwitch, TriggerLever, DoorRotateBack, SetDesireEulerAngle, SetActiveTime)
};
