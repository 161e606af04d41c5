/*
 * Sets the cars of both lanes back before play, brings them up after the start tap, and sends a
 * lane away once its cones are gone. Each lane has its own count, taken from its cone list and
 * lowered by the switch events. Left cars travel towards greater x and right cars towards smaller.
 */
#include "stages/script.h"

namespace {

constexpr float kApproach = 9;
constexpr float kGetaway = 26;

/// Two lanes of cars pull up behind rows of cones. When the last cone of a side goes, that side drives on.
/// A cone's side is the "left" or "right" in its name.
class StageTrafficCone final : public Component {
    using Cars = List<Ref<SceneObject>>;

    List<Ref<SwitchObject>> _listConeLeft;
    List<Ref<SwitchObject>> _listConeRight;
    Cars _listCarLeft;
    Cars _listCarRight;
    FIELDS(_listConeLeft, _listConeRight, _listCarLeft, _listCarRight)

    int _coneLeftRemain = 0;
    int _coneRightRemain = 0;

    void Enabled() override {
        ListenToSwitches(this, _listConeLeft, &StageTrafficCone::OnRemovedCone);
        ListenToSwitches(this, _listConeRight, &StageTrafficCone::OnRemovedCone);
        ListenWhileEnabled(TapToStart::TapOnObj, &StageTrafficCone::TTStart);
    }

    void FirstActive() override {
        _coneLeftRemain = static_cast<int>(_listConeLeft.size());
        _coneRightRemain = static_cast<int>(_listConeRight.size());
        // A left car placed at x = 2 waits at -7; PullUp later adds the same 9, so it stops where
        // it was placed.
        for (const Ref<SceneObject> car : _listCarLeft) AddPosX(car, -kApproach);
        for (const Ref<SceneObject> car : _listCarRight) AddPosX(car, kApproach);
    }

    void TTStart() { Start(ActiveStage()); }

    Routine ActiveStage() {
        co_await Seconds(0.4f);
        PullUp(_listCarLeft, kApproach);
        co_await Seconds(0.3f);
        PullUp(_listCarRight, -kApproach);
    }

    void OnRemovedCone(bool, Ref<SceneObject> cone) {
        if (cone->NameContains("left")) {
            if (--_coneLeftRemain <= 0) DriveOff(_listCarLeft, kGetaway, 3);
        } else if (cone->NameContains("right")) {
            if (--_coneRightRemain <= 0) DriveOff(_listCarRight, -kGetaway, 2);
        }
    }

    void PullUp(const Cars& cars, float distance) {
        for (const Ref<SceneObject> car : cars) {
            // This runs after the loop has moved on, so it holds its own copy of car. The shake is
            // keyed by car, which lets DriveOff end it for that car alone.
            const auto idle = [=, this] { Tween().ShakePosition(car, 0.5f, 0.01f, 5).Looped(kEndless).Keyed(car); };
            Tween().MoveX(car, car->Position().x + distance, 1).Eased(Ease::OutSine).OnComplete(idle);
        }
    }

    void DriveOff(const Cars& cars, float distance, float seconds) {
        for (const Ref<SceneObject> car : cars) {
            // The goal is worked out now, before the 0.2 second wait: a left car at 2 is sent to
            // 28.
            Tween()
                .Sequence()
                .Keyed(this)
                .Interval(0.2f)
                .Call([=, this] { Tween().Kill(car); })
                .Append(Tween().MoveX(car, car->Position().x + distance, seconds).Eased(Ease::InSine));
        }
    }
};

REGISTER_COMPONENT(StageTrafficCone)

}  // namespace
