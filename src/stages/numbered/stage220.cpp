#include "stages/script.h"

namespace {

/// The dog fetches the chicken and runs off with it, out of the picture to the right. The sequence answers to
/// `owner`'s key, so that whoever started it can stop it.
void FetchAndRun(Component& owner, Ref<SceneObject> dog, Ref<RigidBody> chicken, Ref<SceneObject> mount) {
    constexpr float kWalkSpeed = 3;
    constexpr Vec3 kBeside{0.5f, 0, 0};
    constexpr float kPickUpSeconds = 0.15f;
    constexpr float kRunTo = 14;
    constexpr float kRunSeconds = 4.5f;
    AnimatorOf(dog)->SetBool("isWalking", true);
    const Ref<SceneObject> food = chicken->Object();
    owner.Tween()
        .Sequence()
        .Keyed(&owner)
        .Append(owner.Tween().Move(dog, food->Position() + kBeside, DistanceBetween(food, dog) / kWalkSpeed).Linear())
        .Call([dog, chicken, food, mount] {
            food->SetParentKeepingLocal(mount);
            food->SetLocalPosition({});
            food->SetLocalRotation({});
            chicken->SetKinematic(true);
            SetLocalAngleY(dog, 90);
        })
        .Interval(kPickUpSeconds)
        .Append(owner.Tween().LocalMoveX(dog, kRunTo, kRunSeconds).Linear())
        .Call([dog, food] {
            dog->SetActive(false);
            food->SetActive(false);
        });
}

/// A drumstick that the dog will fetch once it is on the floor and the dog house is gone.
class FriedChicken220 final : public Component {
public:
    bool IsOnFloor = false;

private:
    Ref<SceneObject> theDog;
    Ref<SceneObject> theHouse;
    Ref<SceneObject> dogMount;
    FIELDS(IsOnFloor, theDog, theHouse, dogMount)

    void Disabled() override { Tween().Kill(this); }

    void CollisionEnter(const Collision& hit) override {
        if (!hit.object) return;
        if (hit.object->Name() == "Platform") {
            Get<RigidBody>()->SetFrozen(Freeze::Z | Freeze::Rotation);
            return;
        }
        if (hit.object->Name() != "Floor") return;
        IsOnFloor = true;
        Get<RigidBody>()->SetKinematic(true);
        if (!theHouse && AnimatorOf(theDog)->Speed() != 0) FetchAndRun(*this, theDog, Get<RigidBody>(), dogMount);
    }
};

/// A dog sits in its house between two charges. The top charge throws a drumstick to the floor; let out, the dog
/// fetches it and runs off. The bottom charge kills the villain, and knocks out the dog if he is still near.
class Stage220 final : public Component {
    static constexpr Vec3 kThrow{-7, 7, 0};
    static constexpr float kBlastReach = 3;
    static constexpr Vec3 kKnockedAside{5, 0, 0};
    static constexpr float kKnockSeconds = 0.5f;
    static constexpr float kEndDelay = 2;
    static constexpr float kWinPause = 0.5f;
    static constexpr float kWinDelay = 1.5f;
    static constexpr int kDogStep = 4;

    Ref<SwitchObject> dogHouse;
    Ref<FriedChicken220> chicken;
    Ref<SceneObject> theDog;
    Ref<SwitchObject> tntTop;
    Ref<SceneObject> dogContent;
    Ref<SceneObject> dogMount;
    Ref<SwitchObject> tntBot;
    Ref<Enermy> enermy;
    FIELDS(dogHouse, chicken, theDog, tntTop, dogContent, dogMount, tntBot, enermy)

    void Enabled() override {
        ListenWhileEnabled(dogHouse->SwitchEvent, &Stage220::OnDogHouseBroke);
        ListenWhileEnabled(tntTop->SwitchEvent, &Stage220::OnTntTopExplose);
        ListenWhileEnabled(tntBot->SwitchEvent, &Stage220::OnTntBotExplose);
        ListenWhileEnabled(enermy->OnDead, &Stage220::OnEnemyDead);
    }

    bool DogIsUnharmed() const { return AnimatorOf(theDog)->Speed() != 0; }

    void OnDogHouseBroke() {
        HintIndicator::ShowAimByIndex(kDogStep);
        dogContent->SetActive(true);
        if (chicken->IsOnFloor && DogIsUnharmed()) {
            FetchAndRun(*this, theDog, chicken->Get<RigidBody>(), dogMount);
        }
    }

    void OnTntTopExplose() { chicken->Get<RigidBody>()->SetVelocity(kThrow); }

    void OnTntBotExplose(bool, Ref<SceneObject> charge) {
        if (DistanceBetween(theDog, charge) >= kBlastReach) return;
        Tween().Kill(this);
        Tween().Kill(chicken);
        Tween().Sequence().Keyed(this).Append(
            Tween().LocalJump(theDog, theDog->LocalPosition() + kKnockedAside, 3, 1, kKnockSeconds));
        Tween().LocalRotate(theDog, theDog->LocalAngles() + Vec3{0, 0, -90}, kKnockSeconds);
        AnimatorOf(theDog)->SetSpeed(0);
        const Ref<SceneObject> food = chicken->Object();
        // Out of the dog's mouth, to lie in the stage where it falls.
        food->SetParent(Object());
        chicken->Get<RigidBody>()->SetKinematic(false);
        Invoke(this, kEndDelay, [] { Lose(); });
    }

    void OnEnemyDead() {
        Tween()
            .DelayedCall(kWinPause,
                         [this] {
                             if (DogIsUnharmed()) Invoke(this, kWinDelay, [] { Win(); });
                         })
            .Keyed(this);
    }
};

REGISTER_COMPONENT(FriedChicken220)
REGISTER_COMPONENT(Stage220)

}  // namespace
