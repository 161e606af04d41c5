/*
 * Taps drop apples into a trigger, which freezes each one and reports it through a static event;
 * half a second later the stage queues it, and the frame loop feeds the queue to the elephant one
 * apple at a time. Stomps run beside this from their own switch and read the feeding state both at
 * the tap and at the landing. The dog and the villain form a separate chain, from dog house to
 * bark text to alert mark to path, and the end of that path loses the stage.
 */
#include "blocks/characters/dog_text.h"
#include "stages/script.h"
#include "stages/shared/barking_dog.h"

namespace {

/// A trigger that catches whatever has "apple" in its name.
class CheckBox255 final : public Component {
public:
    // Static, so the stage can listen without holding a reference to the trigger.
    static inline Event<Ref<SceneObject>> OnAppleDrop;

private:
    void TriggerEnter(Ref<Collider> other) override {
        const Ref<SceneObject> apple = other;
        if (!apple->NameContains("apple")) return;
        // Held still and with its colliders off, the apple stays where it was caught and cannot
        // enter the trigger again before it is eaten.
        apple->Get<RigidBody>()->SetKinematic(true);
        SetCollidersEnabled(apple, false);
        OnAppleDrop(apple);
    }
};

/// An elephant grows with each apple. After exactly two, its second stomp takes it through the floor, onto the villain
/// if a barking dog has set him running by then.
class Stage255 final : public Component {
    static constexpr int kApplesNeeded = 2;
    static constexpr int kStompsNeeded = 2;
    static constexpr int kElephantIdlePose = 1;
    static constexpr int kElephantEatPose = 2;
    static constexpr int kEnemyRunPose = 3;
    static constexpr int kFedHint = 2;
    static constexpr int kStompedHint = 3;

    List<Ref<SwitchObject>> _listApple;
    Ref<SceneObject> _trunk;
    Ref<ObjectMovement> _enemy;
    Ref<Animator> _elephantAnim;
    Ref<SceneObject> _elephant;
    Ref<SwitchObject> _elephantSwitchObj;
    /// The floor under the elephant.
    Ref<SceneObject> _breakCube;
    Ref<SceneObject> _textPos;
    Ref<SceneObject> _barkingEff;
    Ref<SceneObject> _dog;
    Ref<SceneObject> _dangerousMark;
    Ref<Animator> _enemyAnim;
    Ref<SwitchObject> _dogHouse;
    /// Debris, one for each tap that the elephant's switch accepts.
    List<Ref<SceneObject>> _listBreakCube;
    FIELDS(_listApple, _trunk, _enemy, _elephantAnim, _elephant, _elephantSwitchObj, _breakCube, _textPos, _barkingEff,
           _dog, _dangerousMark, _enemyAnim, _dogHouse, _listBreakCube)

    std::vector<Ref<SceneObject>> _listDropApple;
    /// Where every stomp lands, also one that begins in mid-air.
    Vec3 _restingPlace{};
    bool _isEating = false;
    /// Includes the apple being eaten.
    int _eatCount = 0;
    // Counts landings at any weight and picks the next piece of debris, so it can run ahead of
    // _shootCount.
    int _breakCount = 0;
    /// Stomps begun at the right weight.
    int _shootCount = 0;
    bool _isDrop = false;

    void Enabled() override {
        ListenToSwitches(this, _listApple, &Stage255::Apple_SwitchEvent);
        ListenWhileEnabled(_enemy->MoveDone, &Stage255::Enemy_MoveDone);
        ListenWhileEnabled(_dogHouse->SwitchEvent, &Stage255::DogHouse_SwitchEvent);
        ListenWhileEnabled(_elephantSwitchObj->SwitchEvent, &Stage255::Elephant_SwitchEvent);
        ListenWhileEnabled(CheckBox255::OnAppleDrop, &Stage255::CheckBox_OnAppleDrop);
        ListenWhileEnabled(DogText::OnClear, &Stage255::DogText_OnClear);
    }

    void FirstActive() override { _restingPlace = _elephant->Position(); }

    void Frame() override {
        // _eatCount is also the index of the next apple to eat. Eaten apples therefore keep their
        // places in the list: removing one would shift the rest and skip an apple.
        if (!_isEating && _eatCount < std::ssize(_listDropApple)) ElephantEat();
    }

    void Apple_SwitchEvent(bool, Ref<SceneObject> apple) { Drop(apple); }

    void CheckBox_OnAppleDrop(Ref<SceneObject> apple) { Start(AddApple(apple)); }

    Routine AddApple(Ref<SceneObject> apple) {
        co_await Seconds(0.5f);
        // A line that this stage has always logged; it stays.
        Log::Debug("apple drop");
        _listDropApple.push_back(apple);
    }

    // A meal takes 2.1 s: 1.35 until the apple goes, 0.25 until the idle pose and 0.5 of growth.
    // _isEating spans all of it, so that Frame does not begin the next apple meanwhile. The scale
    // follows the count: 0.4 after the first apple, 0.5 after the second.
    void ElephantEat() {
        const Ref<SceneObject> apple = _listDropApple[_eatCount++];
        _isEating = true;
        apple->SetPosition(_trunk->Position());
        apple->SetParent(_trunk);
        _elephantAnim->StrikePose(kElephantEatPose);
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(1.35f)
            .Call([apple] { Destroy(apple); })
            .Interval(0.25f)
            .Call([this] { _elephantAnim->StrikePose(kElephantIdlePose); })
            .Append(Tween().Scale(_elephant, 0.3f + 0.1f * static_cast<float>(_eatCount), 0.5f))
            .Call([this] {
                _isEating = false;
                if (_eatCount == kApplesNeeded) HintIndicator::ShowAimByIndex(kFedHint);
            });
    }

    void Elephant_SwitchEvent() {
        if (_isDrop) return;
        // The weight is judged at the tap, not at the landing. Once a third apple is begun,
        // _eatCount is 3 and stomps stop counting: if one had counted before, _shootCount stays at
        // 1 and the floor holds.
        if (_eatCount == kApplesNeeded) ++_shootCount;
        Tween().Jump(_elephant, _restingPlace, 3, 1, 0.8f).Linear().OnComplete([this] { Land(); });
    }

    void Land() {
        const Ref<SceneObject> debris = _listBreakCube.at(_breakCount++);
        Show(debris);
        BurstOrExplode(debris);
        Tween().ShakePosition(CameraObject(), 0.1f, 1.5f, 1);
        if (_shootCount == 1) HintIndicator::ShowAimByIndex(kStompedHint);
        if (_shootCount == kStompsNeeded && !_isEating && !_isDrop) BreakThrough();
    }

    void BreakThrough() {
        // Set first, since a jump begun before the fall may still land afterwards; the flag keeps
        // that landing from breaking the floor again, and makes later taps do nothing.
        _isDrop = true;
        Drop(_elephant);
        for (const Ref<SceneObject> piece : _breakCube->Children()) BurstOrExplode(piece);
        // The pieces are children of this object, but the box collider is on the object itself and
        // has to be turned off separately to open the hole.
        _breakCube->Get<BoxCollider>()->SetEnabled(false);
    }

    void DogHouse_SwitchEvent() { SendDogToBark(_dog, -1, _barkingEff, _textPos); }

    void DogText_OnClear() {
        // The run is chained behind the alert mark, so he starts only after that part of the
        // sequence has played.
        PopAlertMark(this, _dangerousMark, 0.2f).Call([this] {
            _enemyAnim->StrikePose(kEnemyRunPose);
            _enemy->MovePathManual();
        });
    }

    void Enemy_MoveDone() { Lose(); }
};

REGISTER_COMPONENT(CheckBox255)
REGISTER_COMPONENT(Stage255)

}  // namespace
