/*
 * Links a barking dog to a villain's two-part walk, and a bomb's blast to the object it sets
 * loose. The dog house's switch starts the barking; when the dog's text clears, an alert mark pops
 * and the first walk begins, and its end opens the door for the second. The balloon and the bomb
 * run beside this chain on their own events. The villain's death raises a flag that keeps any
 * later step from walking him.
 */
#include "blocks/characters/dog_text.h"
#include "stages/script.h"
#include "stages/shared/barking_dog.h"
#include "stages/shared/marked_bomb.h"

namespace {

/// The balloon's bomb.
class Bomb236 final : public MarkedBomb<Bomb236> {};

/// A dog's barking drives the villain out of his house, to where a balloon can drop its bomb on him.
class Stage236 final : public Component {
    static constexpr int kWalkPose = 1;
    static constexpr int kStandPose = 2;
    static constexpr float kWalkSpeed = 3;
    static constexpr int kBalloonHint = 0;
    static constexpr int kDogHouseHint = 2;

    Ref<SceneObject> _dog;
    Ref<SwitchObject> _dogHouse;
    Ref<SwitchObject> _tree;
    Ref<SceneObject> _door;
    Ref<SceneObject> _textPos;
    Ref<SceneObject> _barkingEff;
    Ref<TweenComponent> _balloonMoveComp;
    Ref<Animator> _balloonExplosionAnim;
    Ref<SwitchObject> _balloon;
    Ref<SwitchObject> _fakeRope;
    Ref<ObjectMovement> _enemyMoveComp;
    Ref<Animator> _enemyAnim;
    /// To the door, and on through it.
    Ref<SceneObject> _exitPath1, _exitPath2;
    /// A bomb that goes off in here releases `_hurtObject`.
    Ref<BoxCollider> _checkBox;
    Ref<SceneObject> _dangerousMark;
    Ref<RigidBody> _hurtObject;
    Ref<RopeAttachment> _topAttachment;
    FIELDS(_dog, _dogHouse, _tree, _door, _textPos, _barkingEff, _balloonMoveComp, _balloonExplosionAnim, _balloon,
           _fakeRope, _enemyMoveComp, _enemyAnim, _exitPath1, _exitPath2, _checkBox, _dangerousMark, _hurtObject,
           _topAttachment)

    bool _isDoorPath = true;
    bool _isEnemyDead = false;

    void Enabled() override {
        ListenWhileEnabled(_dogHouse->SwitchEvent, &Stage236::DogHouse_SwitchEvent);
        ListenWhileEnabled(_tree->SwitchEvent, &Stage236::Tree_SwitchEvent);
        ListenWhileEnabled(_balloon->SwitchEvent, &Stage236::Balloon_SwitchEvent);
        ListenWhileEnabled(_fakeRope->SwitchEvent, &Stage236::FakeRope_SwitchEvent);
        ListenWhileEnabled(DogText::OnClear, &Stage236::DogText_OnClear);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage236::StartStage);
        ListenWhileEnabled(_enemyMoveComp->MoveDone, &Stage236::Enemy_MoveDone);
        ListenWhileEnabled(Bomb236::OnBombExplosive, &Stage236::Bomb_OnBombExplosive);
        ListenWhileEnabled(Enermy::Dead, &Stage236::Enemy_Dead);
    }

    void StartStage() { _balloonMoveComp->SetEnabled(true); }

    void Balloon_SwitchEvent() {
        HintIndicator::HideAimByIndex(kBalloonHint);
        _balloonExplosionAnim->SetEnabled(true);
        _balloonMoveComp->SetEnabled(false);
        _topAttachment->SetEnabled(false);
    }

    // The balloon and the fake rope share one hint, so whichever is switched first hides it.
    void FakeRope_SwitchEvent() { HintIndicator::HideAimByIndex(kBalloonHint); }

    void Tree_SwitchEvent() { Tween().ShakeRotation(_tree, 0.5f, {10, 0, 10}, 8); }

    void Bomb_OnBombExplosive(Vec3 place) {
        // Tests the single point that the event passes, not how far the blast reaches: a bomb that
        // goes off just outside the box releases nothing.
        if (!_checkBox->WorldBounds().Contains(place)) return;
        _hurtObject->SetKinematic(false);
        Show(_hurtObject);
    }

    void DogHouse_SwitchEvent() {
        SendDogToBark(_dog, 0, _barkingEff, _textPos);
        HintIndicator::HideAimByIndex(kDogHouseHint);
    }

    void DogText_OnClear() {
        PopAlertMark(this, _dangerousMark, 0.2f).Call([this] { Walk(_exitPath1); });
    }

    void Enemy_MoveDone() {
        _enemyAnim->StrikePose(kStandPose);
        Tween().Rotate(_door, {0, 120, 0}, 0.2f).OnComplete([this] {
            // std::exchange returns the old flag and clears it in one step. The first arrival gets
            // true and starts the second walk; the next gets false, and he stays standing.
            if (std::exchange(_isDoorPath, false)) Walk(_exitPath2);
        });
    }

    void Walk(Ref<SceneObject> path) {
        if (_isEnemyDead) return;
        _enemyAnim->StrikePose(kWalkPose);
        SendAlong(_enemyMoveComp, path, kWalkSpeed);
    }

    void Enemy_Dead() {
        _isEnemyDead = true;
        // Stops what is keyed to this script. The door's turn is given no such key here, so its
        // callback may still come after the death; the test in Walk then holds him back.
        Tween().Kill(this);
        Hide(_dangerousMark);
    }
};

REGISTER_COMPONENT(Bomb236)
REGISTER_COMPONENT(Stage236)

}  // namespace
