/*
 * Plays a robbery as a chain of legs: a tap starts leg 0, an arrival strikes a pose and runs what
 * belongs to that step, and a routine then waits, raises `_step` and starts the next leg. An alarm
 * breaks the chain and sends the police, whose arrival loses the stage. Once the robber hangs on
 * the helicopter, `_isOnHeli` decides the rest: cutting the rope clears the stage, and reaching
 * the end of the flight loses it.
 */
#include "engine/visual/mesh_renderer.h"
#include "stages/script.h"
#include "stages/shared/leg_walker.h"

namespace {

/// A display case that the robber empties, piece by piece.
class RobbedObject final : public Component {
public:
    // Spreads the pieces evenly over `hideTime`. The case itself is entry 0, so it counts in `n`
    // but is passed over: with three pieces and 2 seconds, `n` is 4 and they go at 0.5, 1 and 1.5
    // seconds, the last one before the time is up.
    void Hide(float hideTime) {
        const float n = static_cast<float>(_listRobbed.size());
        for (size_t i = 0; i < _listRobbed.size(); ++i) {
            const Ref<SceneObject> piece = _listRobbed[i];
            if (piece == Object()) continue;
            const float delay = hideTime / n * static_cast<float>(i);
            // A line that this stage has always logged; it stays.
            Log::Debug("{}", delay);
            Invoke(this, delay, [piece] {
                if (piece) piece->SetActive(false);
            });
        }
    }

private:
    std::vector<Ref<SceneObject>> _listRobbed;

    void FirstActive() override {
        _listRobbed.clear();
        Collect(Object());
    }

    /// Its own object first, then the active ones below it, in the order of the hierarchy.
    void Collect(Ref<SceneObject> object) {
        // The parent goes in before its children, which sets the order of hiding. A child that is
        // inactive is left out with everything below it.
        _listRobbed.push_back(object);
        for (const Ref<SceneObject> child : object->Children()) {
            if (child->IsActive()) Collect(child);
        }
    }

    void Disabled() override { Tween().Kill(this); }
};

/// The robber's tour: four display cases, two doors, up onto the roof and away on the helicopter's rope.
class Enemy84 final : public LegWalker {
public:
    void StartMove() { StartLeg(0); }

private:
    // A pose number, unlike the three constants below, which are values of `_step`.
    static constexpr int kStanding = 2;
    // Steps 0 to 3 also index `_listObject`, so the list must follow the order of the tour.
    static constexpr int kLastCase = 3;
    static constexpr int kOntoTheRoof = 5;
    static constexpr int kToTheHelicopter = 6;
    static constexpr float kHoverX = 5.52f;
    static constexpr float kComeInSeconds = 2;
    static constexpr Vec3 kFlightEnd{-15.3f, 17, 5.4f};
    static constexpr float kFlightSeconds = 10;
    static constexpr Vec3 kRoofSpot{-6.63f, 5.49f, 13.34f};
    static constexpr Vec3 kDoorOpen{0, 100, 0};
    static constexpr float kDoorSeconds = 0.2f;
    static constexpr float kDoorStaysOpen = 0.5f;

    Ref<SceneObject> _door1;
    Ref<SceneObject> _door2;
    List<Ref<RobbedObject>> _listObject;
    Ref<SceneObject> _helicopter;
    Ref<RopeLine> _rope;
    Ref<SceneObject> _fakeRope;
    Ref<SwitchObject> _ropeCylinder;
    Ref<SceneObject> _stage;
    // True from the moment the helicopter has arrived and taken him until the rope is cut.
    bool _isOnHeli = false;
    LayerMask RopeMask;
    Material _fakeMat;
    FIELDS(_door1, _door2, _listObject, _helicopter, _rope, _fakeRope, _ropeCylinder, _stage, _isOnHeli, RopeMask,
           _fakeMat)

    void Enabled() override {
        LegWalker::Enabled();
        ListenWhileEnabled(_ropeCylinder->SwitchEvent, &Enemy84::RopeCylinder_SwitchEvent);
        ListenWhileEnabled(Enermy::Dead, &Enemy84::Enermy_Dead);
    }

    // Ends the pause that may be running, so that no further leg starts.
    void Enermy_Dead() { StopRoutines(); }

    void MovementComp_MoveDone() override {
        const int s = _step;
        StrikePose(Object(), kStanding);
        // The pause that spreads the hiding is also the wait before the next leg, so the case
        // empties while he stands at it.
        if (s <= kLastCase && static_cast<size_t>(s) < _listObject.size()) _listObject[s]->Hide(PauseAfterLeg());
        if (s == kToTheHelicopter) {
            Tween().MoveX(_helicopter, kHoverX, kComeInSeconds).OnComplete([this] {
                // Set only when the helicopter is in place; a rope cut before that does not win.
                // As its child, he is then carried along by the flight.
                _isOnHeli = true;
                Object()->SetParent(_helicopter);
                Tween().Move(_helicopter, kFlightEnd, kFlightSeconds).OnComplete([this] {
                    // Cutting the rope does not stop the flight, so its end has to ask whether he
                    // is still aboard.
                    if (_isOnHeli) Lose();
                });
            });
        } else if (s == kOntoTheRoof) {
            // Running tweens are ended first, because they could write over the angle and position
            // set below.
            Tween().Kill(Mover());
            Tween().Kill(TransformOf(Object()));
            SetLocalAngleY(Object(), 180);
            Object()->SetLocalPosition(kRoofSpot);
        }
        Start(UpdatePathCourotine(PauseAfterLeg()));
    }

    Routine UpdatePathCourotine(float delayTime) {
        co_await Seconds(delayTime);
        // Raised only after the wait, so during a pause `_step` still names the leg just finished.
        // After leg 4 it becomes 5, and the first door opens as leg 5 starts.
        ++_step;
        if (_step == kOntoTheRoof) OpenDoor(_door1);
        if (_step == kToTheHelicopter) OpenDoor(_door2);
        StartLeg(_step);
    }

    void OpenDoor(Ref<SceneObject> door) {
        // The closing tween is made when the opening one completes and then waits, so a door is
        // shut again after 0.2 + 0.5 + 0.2 = 0.9 seconds.
        Tween().Rotate(door, kDoorOpen, kDoorSeconds).OnComplete([this, door] {
            Tween().Rotate(door, {}, kDoorSeconds).Delayed(kDoorStaysOpen);
        });
    }

    void RopeCylinder_SwitchEvent() {
        _fakeRope->SetActive(false);
        if (const Ref<MeshRenderer> drawn = _rope->Get<MeshRenderer>()) drawn->SetMaterial(_fakeMat);
        const Ref<Camera> camera = Camera::Main();
        const Vec3 touch = GameManager::Instance()->TouchPosition;
        // The switch alone is not enough: the ray through the touch must also meet something on
        // `RopeMask`.
        if (!Physics::Raycast(camera->RayThrough({touch.x, touch.y}), 100000, RopeMask)) return;
        if (!_isOnHeli) return;
        // Cut down, he is off the helicopter: the end of its flight must not lose the stage after all.
        _isOnHeli = false;
        // Leaving the helicopter as parent keeps its flight, which goes on, from carrying him
        // away.
        Object()->SetParent(_stage);
        Get<Enermy>()->GameClear(false);
    }
};

/// The robbery: five alarms call the police, and the robber must be cut from the helicopter's rope instead.
class Stage84 final : public Component {
    static constexpr int kStanding = 2;
    static constexpr int kRunning = 3;

    Ref<Enemy84> _enemy;
    Ref<SwitchObject> _failObject1;
    Ref<SwitchObject> _failObject2;
    Ref<SwitchObject> _failObject3;
    Ref<SwitchObject> _failObject4;
    Ref<SwitchObject> _failObject5;
    Ref<ObjectMovement> _police;
    Ref<Animator> _policeAnim;
    Ref<SceneObject> _alertPlane;
    bool _isGameOver = false;
    FIELDS(_enemy, _failObject1, _failObject2, _failObject3, _failObject4, _failObject5, _police, _policeAnim,
           _alertPlane, _isGameOver)

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage84::StartStage);
        for (const Ref<SwitchObject> alarm : {_failObject1, _failObject2, _failObject3, _failObject4, _failObject5})
            ListenWhileEnabled(alarm->SwitchEvent, &Stage84::SwitchObject_Fail);
        ListenWhileEnabled(_police->MoveDone, &Stage84::Police_MoveDone);
    }

    void StartStage() { _enemy->StartMove(); }

    void SwitchObject_Fail() {
        // Five alarms share this handler, and only the first to fire counts.
        if (_isGameOver) return;
        _alertPlane->SetActive(true);
        if (const Ref<ObjectMovement> robber = _enemy->Get<ObjectMovement>()) robber->StopMove();
        StrikePose(_enemy->Object(), kStanding);
        // He may be walking or waiting between legs. `StopMove` deals with the first, and this
        // with the second, where the routine would otherwise send him on.
        _enemy->StopRoutines();
        _isGameOver = true;
        _policeAnim->StrikePose(kRunning);
        _police->MovePathManual();
    }

    void Police_MoveDone() {
        _policeAnim->StrikePose(kStanding);
        Lose();
    }
};

REGISTER_COMPONENT(RobbedObject)
REGISTER_COMPONENT(Enemy84)
REGISTER_COMPONENT(Stage84)

}  // namespace
