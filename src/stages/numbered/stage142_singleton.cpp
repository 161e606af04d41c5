/*
 * The traffic light reports green and red through one event, and the stage turns these into moving
 * cars and the villain's walk. Cars 3 and 4 stay out of this until the oil is spilt; how long they
 * then wait depends on how far the villain has got. From there their ray sensors steer them,
 * pausing, resuming or ending their paths. The villain's path ending asks for a loss.
 */
#include "blocks/sensors/custom_collision_handle.h"
#include "blocks/sensors/custom_raycast_handle.h"
#include "blocks/switches/touchable_object.h"
#include "stages/script.h"

namespace {

/// Shows red until the first tap, and then runs once through green and yellow back to red.
class TrafficLight final : public BaseActivableObject {
public:
    enum class LightEnum { Red, Yellow, Green };

    /// True at red, false at green.
    Event<bool> onLightEnableEvent;

    void Activate() override {
        Start(IEProcessLight());
        BaseActivableObject::Activate();
    }

private:
    static constexpr float kGreenSeconds = 2;

    Ref<SceneObject> _redLight;
    Ref<SceneObject> _greenLight;
    Ref<SceneObject> _yellowLight;
    FIELDS(_redLight, _greenLight, _yellowLight)

    void FirstActive() override { SetLight(LightEnum::Red); }

    void SetLight(LightEnum light) {
        _redLight->SetActive(light == LightEnum::Red);
        _greenLight->SetActive(light == LightEnum::Green);
        _yellowLight->SetActive(light == LightEnum::Yellow);
    }

    // Counted from the first frame's end, green comes at 0 s, yellow at 2 s and red at 3 s. Yellow
    // raises no event, so listeners still act as at green during that second.
    Routine IEProcessLight() {
        co_await EndOfFrame();
        SetLight(LightEnum::Green);
        onLightEnableEvent(false);
        co_await Seconds(kGreenSeconds);
        // If play ended during green, the light stays green and no red event follows, so the
        // villain is not sent across.
        if (!IsPlaying()) co_return;
        SetLight(LightEnum::Yellow);
        co_await Seconds(1);
        SetLight(LightEnum::Red);
        onLightEnableEvent(true);
    }
};

/// The villain waits for the red light, crosses the road and gets away. Oil spilt while he is on the crossing sends
/// two cars skidding over it.
class Stage142Singleton final : public BaseActivableObject {
    // Stop also covers the 0.2 s before the villain's path starts. Completed is set by a trigger
    // he walks into, not by the end of his path, so he may still be moving then.
    enum class TargetCrossMovingState { Stop, Crossing, Completed };

    Ref<SceneObject> _enemy;
    Ref<TrafficLight> _trafficLight;
    Ref<TouchableObject> _trafficTouchableObject;
    Ref<TouchableObject> _oilContainer;
    Ref<ParticleSystem> _oilParticle;
    /// These two drive off at green.
    Ref<SceneObject> _car1;
    Ref<SceneObject> _car2;
    /// These two come when the oil is spilt.
    Ref<SceneObject> _car3;
    Ref<SceneObject> _car4;
    Ref<Collider> _stopCollider;
    Ref<Collider> _enemyStopCollider;
    Ref<Collider> _car34Trigger;
    List<Ref<PathTween>> _decorationCars;
    float _delayCarBeforeTargetMove = 3;
    float _delayCarWhileTargetMove = 0.5f;
    float _delayCarWhenTargetMoveCompleted = 0.5f;
    FIELDS(_enemy, _trafficLight, _trafficTouchableObject, _oilContainer, _oilParticle, _car1, _car2, _car3, _car4,
           _stopCollider, _enemyStopCollider, _car34Trigger, _decorationCars, _delayCarBeforeTargetMove,
           _delayCarWhileTargetMove, _delayCarWhenTargetMoveCompleted)

    TargetCrossMovingState _targetCrossMovingState = TargetCrossMovingState::Stop;
    bool _isCarsStopByRedLight = false;
    // Follows the light's events only. The flag above also changes on a tap and when the oil is
    // spilt, so it can't tell IEWaitToMoveCars34 whether red has come.
    bool _isRedlight = false;

    static Ref<PathTween> PathOf(Ref<SceneObject> mover) { return mover->Get<PathTween>(); }

    void Created() override { Camera::Main()->SetDepth(-2); }

    void FirstActive() override {
        _oilContainer->onTouchEvent.Set(this, &Stage142Singleton::OnOilTankHasTouched);
        _trafficLight->onLightEnableEvent.Set(this, &Stage142Singleton::OnTrafficLightEnabled);
        _trafficTouchableObject->onTouchEvent.Set(this, &Stage142Singleton::OnTrafficLightTouched);
        _enemy->Get<CustomCollisionHandle>()->onTriggerEnterEvent.Set(this, &Stage142Singleton::OnEnemyTriggerEnter);
        // Only the ray hit is bound here. The handler for a failed ray plays the car's path, so
        // MoveCar34 binds it once the car is meant to go.
        for (const Ref<SceneObject> car : {_car3, _car4}) {
            car->Get<CustomRaycastHandle>()->onRaycastHit.Set(this, &Stage142Singleton::OnCarRaycastEnter);
        }
    }

    // Collider and flag work as a pair: the collider makes a car's ray pause it, and the flag
    // keeps a failed ray from starting it again.
    void HoldCars(bool hold) {
        _stopCollider->SetEnabled(hold);
        _isCarsStopByRedLight = hold;
    }

    // Holds the cars from the tap on; the light's green event releases them and its red event
    // holds them again.
    void OnTrafficLightTouched() { HoldCars(true); }

    void OnTrafficLightEnabled(bool isRedLight) {
        _isRedlight = isRedLight;
        HoldCars(isRedLight);
        if (isRedLight) {
            for (const Ref<PathTween> car : _decorationCars) car->Play();
            MoveEnemy();
        } else {
            PathOf(_car1)->Play();
            PathOf(_car2)->Play();
        }
    }

    void MoveEnemy() {
        // Lets the crossing start once: nothing sets the state back to Stop.
        if (_targetCrossMovingState != TargetCrossMovingState::Stop) return;
        _enemyStopCollider->SetEnabled(true);
        Start(IEMoveEnemy());
    }

    Routine IEMoveEnemy() {
        AnimatorOf(_enemy)->SetFloat("Speed_f", 0.5f);
        AnimatorOf(_enemy)->SetBool("Static_b", true);
        co_await Seconds(0.2f);
        _targetCrossMovingState = TargetCrossMovingState::Crossing;
        PathOf(_enemy)->Play();
        co_await PathOf(_enemy)->Motion();
        // Also when he was run over: his death has asked for its win by then, and the earlier request decides.
        LoseAfter(this, 2);
    }

    void OnEnemyTriggerEnter(Ref<Collider> other, Ref<SceneObject>) {
        if (other->Object()->NameContains("EnemyTrigger")) _targetCrossMovingState = TargetCrossMovingState::Completed;
        // Killing the path also ends the motion that IEMoveEnemy is waiting on, so that routine
        // goes on to its last step.
        if (IsHurtObject(other)) PathOf(_enemy)->Kill();
    }

    void OnOilTankHasTouched() {
        Fracture::Explode(_oilContainer);
        _isCarsStopByRedLight = false;
        Hide(_enemyStopCollider);
        Hide(_stopCollider);
        _oilParticle->Play();
        _car34Trigger->SetEnabled(true);
        switch (_targetCrossMovingState) {
            // With the default delays, oil spilt before red sends the cars 3 s after red, and oil
            // spilt later sends them after 0.5 s. Spilt within the 0.2 s before he sets off, it
            // still takes this branch, finds red already on and uses the 3 s.
            case TargetCrossMovingState::Stop: Start(IEWaitToMoveCars34()); break;
            case TargetCrossMovingState::Crossing: MoveCar34(_delayCarWhileTargetMove); break;
            case TargetCrossMovingState::Completed: MoveCar34(_delayCarWhenTargetMoveCompleted); break;
        }
    }

    Routine IEWaitToMoveCars34() {
        co_await Until([this] { return _isRedlight; });
        MoveCar34(_delayCarBeforeTargetMove);
    }

    void MoveCar34(float delay) {
        for (const Ref<SceneObject> car : {_car3, _car4}) {
            PathOf(car)->Motion().Delayed(delay).OnUpdate([this] {
                if (_targetCrossMovingState == TargetCrossMovingState::Completed) _car34Trigger->SetEnabled(true);
            });
            PathOf(car)->Play();
            car->Get<CustomRaycastHandle>()->onRaycastFailed.Set(this, &Stage142Singleton::OnCarRaycastExit);
        }
    }

    // Matching is by part of the object's name, so renaming these colliders in the scene would
    // leave the cars driving through.
    void OnCarRaycastEnter(RayHit hit, Ref<SceneObject> car) {
        if (hit.object->NameContains("StopCollider")) PathOf(car)->Pause();
        if (hit.object->NameContains("Car34Trigger")) {
            PathOf(car)->Kill();
            // The path is ended first so that it doesn't pull against the skid: 3 units straight
            // ahead in 2 s, most of it covered early on.
            Tween().Move(car, car->Position() + car->Forward() * 3.0f, 2).Eased(Ease::OutExpo);
        }
    }

    void OnCarRaycastExit(Ref<SceneObject> car) {
        if (!_isCarsStopByRedLight) PathOf(car)->Play();
    }
};

REGISTER_COMPONENT(TrafficLight)
REGISTER_COMPONENT(Stage142Singleton)

}  // namespace
