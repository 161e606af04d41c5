#include "stages/script.h"

namespace {

/// A street crossing. From the first tap the light runs green, yellow, red, and at red the villain crosses while
/// more cars roll up. Shot, the light breaks where it stands, and a second later the cars that waited at it go.
class TrafficLightControl final : public Component {
    static constexpr float kGreenSeconds = 3;
    static constexpr float kYellowSeconds = 2;
    static constexpr float kBrokenCarsSeconds = 1;

    Ref<ObjectMovement> _enemy;
    Ref<SceneObject> _red;
    Ref<SceneObject> _yellow;
    Ref<SceneObject> _green;
    List<Ref<ObjectMovement>> _listGreenLightCar;
    List<Ref<ObjectMovement>> _listRedLightCar;
    List<Ref<ObjectMovement>> _listBrokenLightCar;
    Ref<SwitchObject> _trafficLight;
    bool isRedLight = false;
    bool _dontMoveEnemy = false;
    FIELDS(_enemy, _red, _yellow, _green, _listGreenLightCar, _listRedLightCar, _listBrokenLightCar, _trafficLight,
           isRedLight, _dontMoveEnemy)

    void Enabled() override {
        ListenWhileEnabled(_trafficLight->SwitchEvent, &TrafficLightControl::SwitchObject_SwitchEvent);
        ListenWhileEnabled(_enemy->MoveDone, &TrafficLightControl::Enemy_MoveDone);
        ListenWhileEnabled(TapToStart::TapOnObj, &TrafficLightControl::StartStage);
    }

    void FirstActive() override {
        _red->SetActive(false);
        _yellow->SetActive(false);
        _green->SetActive(true);
    }

    static void Drive(const std::vector<Ref<ObjectMovement>>& cars) {
        for (const Ref<ObjectMovement> car : cars) {
            if (car) car->MovePathManual();
        }
    }

    void StartStage() {
        Drive(_listGreenLightCar);
        Start(RedTurnOn());
    }

    Routine RedTurnOn() {
        co_await Seconds(kGreenSeconds);
        _green->SetActive(false);
        _yellow->SetActive(true);
        co_await Seconds(kYellowSeconds);
        isRedLight = true;
        _red->SetActive(true);
        _yellow->SetActive(false);
        if (!_dontMoveEnemy) _enemy->MovePathManual();
        Drive(_listRedLightCar);
    }

    void SwitchObject_SwitchEvent(bool, Ref<SceneObject> go) {
        // A line that this stage has always logged; it stays.
        Log::Debug("{}", isRedLight);
        // The cycle stops where it is: the lamps stay as they are.
        StopRoutines();
        if (!isRedLight) _dontMoveEnemy = true;
        // Its tap area goes with it, so that it cannot be hit again.
        SetCollidersEnabled(go, false);
        Start(BrokenCarMove());
    }

    Routine BrokenCarMove() {
        co_await Seconds(kBrokenCarsSeconds);
        Drive(_listBrokenLightCar);
    }

    void Enemy_MoveDone() { Lose(); }
};

REGISTER_COMPONENT(TrafficLightControl)

}  // namespace
