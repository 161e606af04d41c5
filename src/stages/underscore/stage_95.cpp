#include "blocks/hazards/bomb.h"
#include "stages/script.h"

namespace {

class Stage_95_Enemy;

/// A gorilla does the killing. A banana in the bowl sends him to it; bumping the crate there turns him on the villain
/// on the shelf above; landing downstairs turns him on the other. A bomb that goes off on a body stops him for good.
class Stage_95 final : public Singleton<Stage_95> {
public:
    int TargetCount() const { return _targetCount; }
    void SetTargetCount(int count) { _targetCount = count; }
    /// Each target's death counts once, however it came; the second wins.
    void CountDeath() {
        if (++_targetCount >= 2) WinAfter(this, 2);
    }

    /// A banana reached the bowl.
    void ActionA() {
        if (_kongDead) return;
        Kong()->SetBool("isWalking", true);
        Walk(kToBanana, kToBananaSeconds).OnComplete([this] {
            Kong()->SetBool("isWalking", false);
            Hide(B1);
        });
    }

    /// He bumped the crate.
    void ActionB();
    /// He landed downstairs.
    void ActionC();

private:
    static constexpr float kToBanana = 4.25f;
    static constexpr float kToBananaSeconds = 1.0625f;
    static constexpr float kToTarget = 1.5f;
    static constexpr float kToTargetSeconds = 0.375f;
    static constexpr float kPause = 0.5f;

    Ref<Stage_95_Enemy> E1;
    Ref<Stage_95_Enemy> E2;
    Ref<Animator> KongAnimator;
    Ref<::Bomb> Bomb;
    Ref<SwitchObject> Shelf;
    Ref<SwitchObject> Shelf2;
    Ref<SwitchObject> Shelf3;
    Ref<SwitchObject> Shelf4;
    Ref<RigidBody> B1;
    Ref<RigidBody> B2;
    FIELDS(E1, E2, KongAnimator, Bomb, Shelf, Shelf2, Shelf3, Shelf4, B1, B2)

    int _targetCount = 0;
    bool _breakS3 = false;
    bool _kongDead = false;

    Ref<Animator> Kong() const { return KongAnimator; }

    /// A step of his that the bomb still cancels, however near it is.
    void KongAfter(float seconds, TweenHandle::Callback step) {
        Tween()
            .DelayedCall(seconds,
                         [this, step] {
                             if (!_kongDead) step();
                         })
            .Keyed(Kong()->Object());
    }

    void Enabled() override {
        ListenWhileEnabled(Bomb->ExploseBomb, &Stage_95::BombExplose);
        ListenWhileEnabled(Shelf->SwitchEvent, &Stage_95::DropBananaA);
        ListenWhileEnabled(Shelf3->SwitchEvent, &Stage_95::DropE1);
        ListenWhileEnabled(Shelf4->SwitchEvent, &Stage_95::DropBananaB);
    }

    TweenHandle Walk(float by, float seconds) {
        const Ref<SceneObject> kong = KongAnimator->Object();
        return Tween().LocalMoveX(kong, kong->LocalPosition().x + by, seconds).Linear();
    }

    /// Only its height is left free, so that it drops straight down.
    static void LetFall(Ref<RigidBody> banana) { banana->SetFrozen(Freeze::X | Freeze::Z); }

    void DropBananaA() { LetFall(B1); }
    void DropBananaB() { LetFall(B2); }

    void DropE1();

    /// Whatever the bomb hit but a floor, he is done: his walks and attacks stop where they are.
    void BombExplose(bool onFloor) {
        if (onFloor) return;
        const Ref<SceneObject> kong = KongAnimator->Object();
        Tween().Kill(kong);
        Tween().Kill(TransformOf(kong));
        Kong()->SetBool("isWalking", false);
        Kong()->SetBool("isAttacking", false);
        Kong()->SetBool("isDead", true);
        _kongDead = true;
    }
};

/// One of the two villains; the script counts his death however it comes.
class Stage_95_Enemy final : public Enermy {
public:
    void Death() {
        if (IsDead()) return;
        SetIsDead(true);
        Stage_95::Instance()->CountDeath();
        GoLimp();
        SpillBloodAtHip(Object());
    }

private:
    void Enabled() override {
        Enermy::Enabled();
        ListenWhileEnabled(OnDead, &Stage_95_Enemy::DiedByContact);
    }

    void DiedByContact() {
        if (IsDead()) return;
        SetIsDead(true);
        Stage_95::Instance()->CountDeath();
    }
};

void Stage_95::ActionB() {
    if (_kongDead) return;
    Kong()->Object()->SetAngles({0, -90, 0});
    if (_breakS3) return;
    KongAfter(kPause, [this] { Kong()->SetBool("isWalking", true); });
    Walk(-kToTarget, kToTargetSeconds).Delayed(kPause).OnComplete([this] {
        if (_kongDead) return;
        Kong()->SetBool("isWalking", false);
        Kong()->SetBool("isAttacking", true);
        KongAfter(kPause, [this] {
            Kong()->SetBool("isAttacking", false);
            E1->Death();
        });
    });
}

void Stage_95::ActionC() {
    if (_kongDead) return;
    Kong()->Object()->SetAngles({0, 90, 0});
    Kong()->SetBool("isWalking", false);
    Kong()->SetBool("isAttacking", true);
    KongAfter(kPause, [this] { E2->Death(); });
}

void Stage_95::DropE1() {
    E1->Get<RigidBody>()->SetKinematic(false);
    _breakS3 = true;
}

/// Calls the gorilla to a banana that lands in the bowl.
class Stage_95_Banana final : public Component {
    bool _trigger = false;

    void CollisionEnter(const Collision& hit) override {
        if (!hit.object->NameContains("BananaTrigger") || std::exchange(_trigger, true)) return;
        Stage_95::Instance()->ActionA();
    }
};

/// The gorilla: what he bumps into and where he lands tell the script what he does next.
class Stage_98_Gorrila final : public Component {
    bool _trigger = false;
    bool _trigger2 = false;
    /// Any value but 0 wakes his animator a second after the start.
    float Delay = 0;
    FIELDS(Delay)

    void FirstActive() override {
        if (Delay == 0) return;
        After(1, [this] { Get<Animator>()->SetEnabled(true); });
    }

    void CollisionEnter(const Collision& hit) override {
        if (hit.object->NameContains("GorilaTrigger") && !_trigger) {
            _trigger = true;
            Stage_95::Instance()->ActionB();
        } else if (hit.object->NameContains("FloorBot") && !std::exchange(_trigger2, true)) {
            Stage_95::Instance()->ActionC();
        }
    }
};

REGISTER_COMPONENT(Stage_95)
REGISTER_COMPONENT(Stage_95_Enemy)
REGISTER_COMPONENT(Stage_95_Banana)
REGISTER_COMPONENT(Stage_98_Gorrila)

}  // namespace
