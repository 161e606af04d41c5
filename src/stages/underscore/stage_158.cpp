#include "engine/physics/physics.h"
#include "stages/script.h"

namespace {

/// The villain whom the gorilla goes for.
class Stage_158_Enemy final : public Enermy {
public:
    void Death() {
        if (IsDead()) return;
        SetIsDead(true);
        WinAfter(this, 2);
        GoLimp();
        SpillBloodAtHip(Object());
    }
};

/// A banana hangs by a vine; the gorilla goes for it once it is down, and the floor under the gorilla's way sends it
/// on, round and back, into the villain. The other two vines only go when shot.
class Stage_158 final : public Singleton<Stage_158> {
public:
    void ActionA() { Walk(Gorila->Object()->LocalPosition().x - 6.25f, 2.625f); }
    void ActionB() { Walk(Gorila->Object()->LocalPosition().x + 15, 7.5f); }

    void ActionC() {
        Gorila->SetBool("isWalking", true);
        const Ref<SceneObject> gorilla = Gorila->Object();
        const float seconds = std::abs(gorilla->Position().x + 1) * 0.5f;
        Tween().MoveX(gorilla, -1, seconds).Linear().OnComplete([this, gorilla] {
            Gorila->SetBool("isWalking", false);
            gorilla->Get<RigidBody>()->SetKinematic(true);
            Gorila->SetBool("isAttacking", true);
            After(0.5f, [this] {
                Gorila->SetBool("isAttacking", false);
                E1->Death();
            });
        });
    }

private:
    /// What the vines' own checks of the shot may meet.
    LayerMask Mask;
    Ref<SwitchObject> FRope;
    /// Held still by its frozen axes until its vine is shot.
    Ref<RigidBody> Banana;
    /// The gorilla's animator; the gorilla is its object.
    Ref<Animator> Gorila;
    Ref<SwitchObject> FRope2, FRope3;
    Ref<Stage_158_Enemy> E1;
    FIELDS(Mask, FRope, Banana, Gorila, FRope2, FRope3, E1)

    void Enabled() override {
        ListenWhileEnabled(FRope->SwitchEvent, &Stage_158::DropBanana);
        ListenWhileEnabled(FRope2->SwitchEvent, &Stage_158::CutRope2);
        ListenWhileEnabled(FRope3->SwitchEvent, &Stage_158::CutRope3);
    }

    bool ShotMeetsSomething() const {
        const Ray ray = Camera::Main()->RayThrough(Vec2(GameManager::Instance()->TouchPosition));
        return Physics::Raycast(ray, 100000, Mask).has_value();
    }

    void DropBanana() {
        if (ShotMeetsSomething()) Banana->SetFrozen(Freeze::None);
    }
    void CutRope2() {
        if (ShotMeetsSomething()) FRope2->Object()->SetActive(false);
    }
    void CutRope3() {
        if (ShotMeetsSomething()) FRope3->Object()->SetActive(false);
    }

    void Walk(float x, float seconds) {
        Gorila->SetBool("isWalking", true);
        Tween().LocalMoveX(Gorila->Object(), x, seconds).Linear().OnComplete([this] {
            Gorila->SetBool("isWalking", false);
        });
    }
};

/// The banana: landing on its spot sends the gorilla for it.
class Stage_158_Banana final : public Component {
    bool _trigger = false;

    void CollisionEnter(const Collision& hit) override {
        // A line that this stage has always logged; it stays.
        Log::Info("the banana touched {}", hit.object->Name());
        if (hit.object->NameContains("BananaTrigger") && !_trigger) {
            _trigger = true;
            Stage_158::Instance()->ActionA();
        } else if (hit.object->NameContains("Gorilla_ExploseBomb")) {
            Object()->SetActive(false);
        }
    }
};

/// The gorilla: each marked stretch of floor that it comes onto turns it, once.
class Stage_158_Gorila final : public Component {
    bool _trigger = false, _trigger2 = false, _trigger3 = false;

    void CollisionEnter(const Collision& hit) override {
        const Ref<SceneObject> other = hit.object;
        const float z = Object()->Angles().z;
        if (other->NameContains("GorilaTrigger1") && !_trigger) {
            _trigger = true;
            Tween().Kill(TransformOf(Object()));
            Object()->SetRotation(FromEuler({30, 90, z}));
            Stage_158::Instance()->ActionB();
        } else if (other->NameContains("GorilaTrigger2") && !_trigger2) {
            _trigger2 = true;
            Object()->SetRotation(FromEuler({0, 90, z}));
        } else if (other->NameContains("GorilaTrigger3") && !_trigger3) {
            _trigger3 = true;
            Tween().Kill(TransformOf(Object()));
            Object()->SetRotation(FromEuler({30, -90, z}));
            Stage_158::Instance()->ActionC();
        }
    }
};

REGISTER_COMPONENT(Stage_158_Enemy)
REGISTER_COMPONENT(Stage_158)
REGISTER_COMPONENT(Stage_158_Banana)
REGISTER_COMPONENT(Stage_158_Gorila)

}  // namespace
