/*
 * ActiveDog and BreakBrick meet in one flag, BrickTrigger. The dog needs 2.5 seconds from the shot
 * to scare the villain off, and the flag is read only then, so a brick shot in the meantime still
 * changes which path he takes. If he has already bolted along his first path, the first brick
 * halts him there. The exit path ends in Lose.
 */
#include "stages/script.h"

namespace {

/// A villain idles in the park by a dog house, near a girder that stands on bricks. Shot, the dog house rouses the dog,
/// and he bolts; a shot brick drops the girder and stops him where he is. Once a brick has gone, he flees the other
/// way.
class StageDogInPark final : public Component {
    static constexpr float kShakeSeconds = 0.1f;
    static constexpr float kShakeStrength = 0.05f;
    static constexpr int kShakeVibrato = 30;
    static constexpr float kShakeRandomness = 90;
    static constexpr float kWakes = 0.5f;
    static constexpr float kDogWalk = -2.75f;
    static constexpr float kDogWalkSeconds = 0.9f;
    static constexpr float kWalksFor = 0.5f;
    static constexpr float kBarksFor = 1.5f;
    static constexpr float kFleeSpeed = 3;
    static constexpr int kFirstHint = 1;

    Ref<SwitchObject> HouseDog;
    Ref<Animator> DogAnimator;
    Ref<ObjectMovement> Target;
    Ref<SceneObject> PathExit;
    List<Ref<SwitchObject>> ListObj;
    Ref<RigidBody> RigidPlane;
    bool DogHouseTrigger = false;
    Ref<TriggerWithPlayer> TriggerBrick;
    FIELDS(HouseDog, DogAnimator, Target, PathExit, ListObj, RigidPlane, DogHouseTrigger, TriggerBrick)

    bool BrickTrigger = false;

    Ref<Enermy> TargetEnemy() const { return Target->Object()->Get<Enermy>(); }

    void Enabled() override {
        ListenWhileEnabled(TriggerBrick->TriggerPlayer, &StageDogInPark::SetLayerBrick);
        ListenWhileEnabled(HouseDog->SwitchEvent, &StageDogInPark::HouseDogGetAttack);
        ListenToSwitches(this, ListObj, &StageDogInPark::BreakBrick);
    }

    void HouseDogGetAttack() {
        Tween().ShakePosition(HouseDog->Object(), kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness);
        Start(ActiveDog());
    }

    Routine ActiveDog() {
        co_await Seconds(kWakes);
        DogAnimator->SetBool("isWalking", true);
        DogAnimator->SetBool("isBarking", true);
        const Ref<SceneObject> dog = DogAnimator->Object();
        // The walk is an offset from where the dog stands: from x 5 it goes to 2.25.
        Tween().MoveX(dog, dog->Position().x + kDogWalk, kDogWalkSeconds).Linear();
        co_await Seconds(kWalksFor);
        DogAnimator->SetBool("isWalking", false);
        co_await Seconds(kBarksFor);
        if (BrickTrigger) {
            Target->SetPathManual(PathExit, kFleeSpeed);
            Target->MovePathManual();
            TargetEnemy()->RunAnimation();
            // Only this path gets a listener, so the end of the other one does not lose the stage
            // here.
            Target->MoveDone.Add(this, [] { Lose(); });
        } else {
            Target->MovePathManual();
            TargetEnemy()->RunAnimation();
        }
    }

    void BreakBrick(bool, Ref<SceneObject> brick) {
        HintIndicator::HideAimByIndex(kFirstHint);
        BrickTrigger = true;
        // A girder that is still kinematic means no brick has gone before this one. Only then is
        // he stopped, so a second brick does not halt his flight along the exit path. The test
        // must come before the next line, which changes its answer.
        if (RigidPlane->IsKinematic()) Target->StopMove();
        RigidPlane->SetKinematic(false);
        BurstOrExplode(brick);
    }

    void SetLayerBrick(bool, Ref<SceneObject> entered) {
        // Objects without "brick" in their name keep their layer.
        if (entered->NameContains("brick")) entered->SetLayer(Layers::DEFAULT);
    }
};

REGISTER_COMPONENT(StageDogInPark)

}  // namespace
