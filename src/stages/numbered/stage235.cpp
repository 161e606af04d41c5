#include "stages/script.h"

namespace {

/// The stretch of road in front of the door.
class CarCheckBox235 final : public Component {
public:
    /// A flag, not a count: the first of two cars to leave clears it.
    bool IsHasCar = false;

private:
    void TriggerEnter(Ref<Collider> other) override {
        if (IsCar(other)) IsHasCar = true;
    }

    void TriggerExit(Ref<Collider> other) override {
        if (IsCar(other)) IsHasCar = false;
    }

    static bool IsCar(Ref<SceneObject> object) { return object->NameContains("Car"); }
};

/// The intercom calls the target to his door. He looks once, and steps into the road unless a car is going by.
class Stage235 final : public Component {
    enum Pose { Walking = 1, Standing = 2 };
    static constexpr float kWalkSpeed = 3;

    Ref<ObjectMovement> _enemyMoveComp;
    Ref<SceneObject> _accidentPath;
    Ref<SceneObject> _doorPath;
    Ref<CarCheckBox235> _carCheckBox;
    Ref<SwitchObject> _intercom;
    Ref<Animator> _enemyAnim;
    Ref<SceneObject> _door;
    Ref<SceneObject> _barkEff;
    Ref<SceneObject> _dangerousMark;
    FIELDS(_enemyMoveComp, _accidentPath, _doorPath, _carCheckBox, _intercom, _enemyAnim, _door, _barkEff,
           _dangerousMark)

    bool _isDoorPath = true;

    void Enabled() override {
        ListenWhileEnabled(_enemyMoveComp->MoveDone, &Stage235::Enemy_MoveDone);
        ListenWhileEnabled(_intercom->SwitchEvent, &Stage235::Intercom_SwitchEvent);
    }

    void Intercom_SwitchEvent() {
        const auto ring = [this] { Show(_barkEff); };
        const auto pause = [this] { Hide(_barkEff); };
        Tween()
            .Sequence()
            .Keyed(this)
            .Call(ring)
            .Interval(0.3f)
            .Call(pause)
            .Interval(0.3f)
            .Call(ring)
            .Interval(0.3f)
            .Call(pause);
        PopAlertMark(this, _dangerousMark, 1.1f).Call([this] { Walk(_doorPath); });
    }

    void Enemy_MoveDone() {
        _enemyAnim->StrikePose(Standing);
        Tween().Rotate(_door, {0, 120, 0}, 0.3f).OnComplete([this] {
            if (_carCheckBox->IsHasCar || !_isDoorPath) return;
            _isDoorPath = false;
            Walk(_accidentPath);
        });
    }

    void Walk(Ref<SceneObject> path) {
        _enemyAnim->StrikePose(Walking);
        SendAlong(_enemyMoveComp, path, kWalkSpeed);
    }
};

REGISTER_COMPONENT(CarCheckBox235)
REGISTER_COMPONENT(Stage235)

}  // namespace
