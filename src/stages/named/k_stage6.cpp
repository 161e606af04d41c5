#include "stages/script.h"

namespace {

/// An aquarium hall. Every pane that breaks lets its tank's water out onto the floor, and each adds to the height that
/// the floor water rises to. The charge blows out the shark tank's side and sends the villain running for the door;
/// once the floor water stands high enough, the shark lunges out at him. Shooting the shark instead kills it, and the
/// villain gets away.
class KStage6 final : public Component {
    /// What a small pane and the large one each add to the floor water's height.
    static constexpr float kSmallPaneWater = 0.0325f;
    static constexpr float kLargePaneWater = 0.12f;
    /// The shark attacks once the floor water stands above this. The sum of the large pane and two small ones is
    /// exactly this in single precision, so every pane must go: keep the height, the scale and this test in float.
    static constexpr float kAttackHeight = 0.185f;
    static constexpr float kSmallDrainSeconds = 3;
    static constexpr float kLargeDrainSeconds = 4;
    static constexpr float kSharkShootableAfter = 2;
    /// Where the shark's lunge ends, with the villain within its bite, and how it turns for it.
    static constexpr Vec3 kLungeTo{0, 2, 0};
    static constexpr Vec3 kLungeAngles{0, -110, 0};
    static constexpr float kLungeTurnSeconds = 0.5f;
    static constexpr float kLungeSpeed = 2.4f / 0.5f;
    /// When the shark dies, the villain runs this far off and the stage is lost.
    static constexpr Vec3 kEscape{-10, 0, 0};
    static constexpr float kEscapeSeconds = 4;
    static constexpr float kLoseAfterShark = 3;

    Ref<SwitchObject> KinhNho1;
    Ref<SwitchObject> KinhNho2;
    Ref<SwitchObject> KinhNho3;
    Ref<SwitchObject> KinhLon;
    Ref<SwitchObject> KinhLonTop;
    Ref<SwitchObject> ThuocNo;
    Ref<SceneObject> Water1;
    Ref<SceneObject> Water2;
    Ref<SceneObject> Water3;
    Ref<SceneObject> WaterLarge;
    Ref<SceneObject> WaterOnfloor;
    Ref<SceneObject> Fish1;
    Ref<SceneObject> Fish2;
    Ref<SceneObject> Fish3;
    Ref<SceneObject> particle1;
    Ref<SceneObject> particle2;
    Ref<SceneObject> particle3;
    Ref<SceneObject> particle4;
    Ref<ObjectMovement> TargetMove;
    Ref<Enermy> Target;
    Ref<TweenComponent> TargetLastRotate;
    Ref<ObjectMovement> SharkMove;
    Ref<SwitchObject> SharkObj;
    Ref<Collider> SharkCollider;
    Ref<Animator> SharkAnimator;
    Ref<SceneObject> hurtObject;
    Ref<RigidBody> targetHip;
    Ref<TweenComponent> targetHipRotate;
    FIELDS(KinhNho1, KinhNho2, KinhNho3, KinhLon, KinhLonTop, ThuocNo, Water1, Water2, Water3, WaterLarge, WaterOnfloor,
           Fish1, Fish2, Fish3, particle1, particle2, particle3, particle4, TargetMove, Target, TargetLastRotate,
           SharkMove, SharkObj, SharkCollider, SharkAnimator, hurtObject, targetHip, targetHipRotate)

    float WaterOnFloorHeight = 0;
    bool IsSharkAttacking = false;
    /// Once the shark is shot it never attacks, however high the water rises after.
    bool IsSharkDead = false;

    void FirstActive() override {
        Listen(KinhNho1->SwitchEvent, &KStage6::BreakingKinhNho1);
        Listen(KinhNho2->SwitchEvent, &KStage6::BreakingKinhNho2);
        Listen(KinhNho3->SwitchEvent, &KStage6::BreakingKinhNho3);
        Listen(ThuocNo->SwitchEvent, &KStage6::BreakingThuocNo);
        Listen(SharkObj->SwitchEvent, &KStage6::BreakingShark);
        SharkCollider->SetEnabled(false);
    }

    void ActionWaterDown(Ref<SceneObject> water, float duration) {
        const Vec3 scale = water->LocalScale();
        ScaleTween::Begin(water, duration, Vec3{scale.x, 0, scale.z});
    }

    /// Stops a rise under way and starts another from where the water stands.
    void WaterOnFloorUp(float duration, float targetHeight) {
        if (const Ref<ScaleTween> rising = WaterOnfloor->Get<ScaleTween>()) rising->SetEnabled(false);
        const Vec3 scale = WaterOnfloor->LocalScale();
        ScaleTween::Begin(WaterOnfloor, duration, Vec3{scale.x, targetHeight, scale.z});
    }

    void BreakSmallPane(Ref<SceneObject> jet, Ref<SceneObject> water, Ref<SceneObject> fish, Vec3 flattened) {
        WaterOnFloorHeight += kSmallPaneWater;
        jet->SetActive(true);
        ActionWaterDown(water, kSmallDrainSeconds);
        WaterOnFloorUp(kSmallDrainSeconds, WaterOnFloorHeight);
        ScaleTween::Begin(fish, kSmallDrainSeconds, flattened);
    }

    void BreakingKinhNho1() { BreakSmallPane(particle1, Water1, Fish1, {3, 0.3f, 3}); }
    void BreakingKinhNho2() { BreakSmallPane(particle2, Water2, Fish2, {3, 0.3f, 3}); }
    void BreakingKinhNho3() { BreakSmallPane(particle3, Water3, Fish3, {1.5f, 0.3f, 1.5f}); }

    void BreakingThuocNo(bool, Ref<SceneObject> charge) {
        const Ref<SceneObject> blast = SpawnDeadlyBlast(charge->LocalPosition(), Object());
        blast->SetLocalPosition(charge->LocalPosition());
        SetBlastRadius(blast, 1);
        KinhLon->TriggerSwitch();
        KinhLonTop->TriggerSwitch();
        WaterOnFloorHeight += kLargePaneWater;
        particle4->SetActive(true);
        ActionWaterDown(WaterLarge, kLargeDrainSeconds);
        WaterOnFloorUp(kLargeDrainSeconds, WaterOnFloorHeight);
        SharkMove->MovePathManual();
        Target->RunAnimation();
        TargetMove->MovePathManual();
        After(kSharkShootableAfter, [this] {
            if (!IsSharkAttacking) SharkCollider->SetEnabled(true);
        });
    }

    void BreakingShark() {
        if (IsSharkAttacking || IsSharkDead) return;
        IsSharkDead = true;
        Target->RunAnimation();
        SharkAnimator->SetTrigger("IsDead");
        const Ref<SceneObject> villain = Target->Object();
        Tween().LocalMove(villain, villain->LocalPosition() + kEscape, kEscapeSeconds);
        TargetLastRotate->PlayForward();
        After(kLoseAfterShark, [] { Lose(); });
    }

    void Frame() override {
        if (IsSharkAttacking || IsSharkDead || !(WaterOnfloor->LocalScale().y > kAttackHeight)) return;
        SharkCollider->SetEnabled(false);
        IsSharkAttacking = true;
        SharkAnimator->SetTrigger("IsAttacking");
        SharkMove->StopMove();
        const Ref<SceneObject> shark = SharkObj->Object();
        Tween().LocalRotate(shark, kLungeAngles, kLungeTurnSeconds);
        const float lunge = Distance(shark->LocalPosition(), kLungeTo) / kLungeSpeed;
        Tween().LocalMove(shark, kLungeTo, lunge);
        After(lunge + 0.1f, [this] {
            // The shark has him: his hips go where its bite was, and turn in its jaws.
            hurtObject->SetActive(false);
            targetHip->SetKinematic(true);
            targetHip->Object()->SetParent(hurtObject->Parent());
            targetHip->Object()->SetLocalPosition(hurtObject->LocalPosition());
            targetHipRotate->PlayForward();
        });
    }
};

REGISTER_COMPONENT(KStage6)

}  // namespace
