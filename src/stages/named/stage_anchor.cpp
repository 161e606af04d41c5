#include "stages/script.h"

namespace {

/// On the target: anything tagged "Crane" that enters his trigger has hit him.
class EnemyAnchorScene final : public Component {
public:
    /// Raised on every hit.
    static inline Event<> GameClear;

    void RunAnimation() {
        animator->SetFloat("Speed_f", 1);
        animator->SetBool("Static_b", true);
    }

private:
    static constexpr Vec3 kBloodOffset{0, 3.5f, -3};

    Ref<Animator> animator;
    Ref<Enermy> enemy;
    FIELDS(animator, enemy)

    void TriggerEnter(Ref<Collider> other) override {
        if (other->Object()->Tag() != "Crane") return;
        GameClear();
        animator->SetBool("Death_b", true);
        SplashBlood(Object()->Position() + kBloodOffset);
        Invoke(this, 2, [] { Win(); });
    }
};

/// A crane holds an anchor over the yard. Its lever swings the crane between two headings, and shooting the hook
/// lets the anchor go. A target that is still standing 2 s after the drop runs for the gate, and gets away there.
class StageAnchor final : public Component {
    static constexpr float kTurnSpeed = 10;
    static constexpr float kBarSeconds = 0.5f;
    static constexpr float kEscapeDelay = 2;

    Ref<SwitchObject> lever;
    Ref<SceneObject> levelBar;
    Ref<SceneObject> craneVehicle;
    Ref<SwitchObject> stick;
    Ref<RigidBody> craneRigid;
    Ref<ObjectMovement> _objectMovement;
    FIELDS(lever, levelBar, craneVehicle, stick, craneRigid, _objectMovement)

    TweenHandle barRotationTween;
    bool isRotating = false;
    bool temp = false;
    bool isClear = false;

    void Enabled() override {
        ListenWhileEnabled(EnemyAnchorScene::GameClear, &StageAnchor::Clear);
        craneRigid->SetKinematic(true);
        ListenWhileEnabled(lever->LeverEvent, &StageAnchor::TriggerLever);
        ListenWhileEnabled(stick->SwitchEvent, &StageAnchor::TriggerStick);
    }

    /// A hit stops his run as well, so that a target killed on his way does not reach the gate dead.
    void Clear() {
        isClear = true;
        _objectMovement->StopMove();
    }

    void TriggerLever() {
        if (isRotating) return;
        const float craneAngle = temp ? -90.0f : -10.0f;
        const float barAngle = temp ? 15.0f : -60.0f;
        temp = !temp;
        barRotationTween.Kill();
        isRotating = true;
        barRotationTween = Tween().LocalRotate(levelBar, {0, 0, barAngle}, kBarSeconds).OnComplete([this, craneAngle] {
            Tween().LocalRotate(craneVehicle, {0, craneAngle, 0}, kTurnSpeed).BySpeed().Linear().OnComplete([this] {
                isRotating = false;
            });
        });
    }

    void TriggerStick() {
        craneRigid->Object()->SetParent({});
        craneRigid->SetKinematic(false);
        Invoke(this, kEscapeDelay, [this] {
            if (isClear) return;
            _objectMovement->MovePathManual();
            _objectMovement->Get<EnemyAnchorScene>()->RunAnimation();
            Listen(_objectMovement->MoveDone, [] { Lose(); });
        });
    }
};

REGISTER_COMPONENT(EnemyAnchorScene)
REGISTER_COMPONENT(StageAnchor)

}  // namespace
