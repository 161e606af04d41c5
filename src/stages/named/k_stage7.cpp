/*
 * Steers one villain through a small state machine that three torch handlers share. Torch 1 starts
 * a timed routine of fire, bridge collapse and vault; the handlers of the other two torches change
 * myState, and the routine reads it again after its later waits to learn whether to go on. Torch 2
 * counts only while he stands and torch 3 only while he jumps, so one shuts the other out. A
 * finished vault and a walk home both end in Lose.
 */
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"
#include "stages/script.h"

namespace {

/// A villain waits by a plank bridge with three torches about. Torch 1 fires the bridge, and he vaults the gap on
/// the pole that torch 2 was; torch 3, shot during the vault, knocks him down into it. Torch 2, shot first, sends
/// him home, which loses, as does a vault that lands.
class KStage7 final : public Component {
public:
    enum class KState { Stand, TurnBack, Jumping, JumpEnd, Falling };

private:
    static constexpr float kFireAfter = 0.5f;
    static constexpr float kBridgeAfter = 2;
    static constexpr float kVaultAfter = 1;
    static constexpr float kTakeOff = 0.1f;
    static constexpr float kTurnBackAfter = 1.25f;
    static constexpr float kHomeAfter = 2;
    static constexpr float kTopOutAfter = 0.35f;

    List<Ref<SceneObject>> bridge;
    Ref<SceneObject> firePS;
    Ref<SwitchObject> torche;
    Ref<SceneObject> torcheBody;
    Ref<SwitchObject> torche2;
    Ref<SceneObject> torcheBody2;
    Ref<ObjectMovement> targetMove;
    AnimatorController controllerDefault;
    AnimatorController controllerPolevault;
    Ref<Animator> targetAnimator;
    Ref<SwitchObject> torche3;
    Ref<SceneObject> torcheBody3;
    Ref<SceneObject> torcheBody3Top;
    Ref<RotationTween> AnchorTorcheRotate;
    Ref<RotationTween> AnchorTargetRotate;
    Ref<RotationTween> TargetRotate;
    Ref<PositionTween> TargetPosition;
    KState myState = KState::Stand;
    FIELDS(bridge, firePS, torche, torcheBody, torche2, torcheBody2, targetMove, controllerDefault, controllerPolevault,
           targetAnimator, torche3, torcheBody3, torcheBody3Top, AnchorTorcheRotate, AnchorTargetRotate, TargetRotate,
           TargetPosition, myState)

    Ref<SceneObject> Target() const { return targetAnimator->Object(); }

    void FirstActive() override {
        Listen(torche->SwitchEvent, &KStage7::TriggerTorche);
        Listen(torche2->SwitchEvent, &KStage7::TriggerTorche2);
        Listen(torche3->SwitchEvent, &KStage7::TriggerTorche3);
    }

    static void TorchFall(Ref<SwitchObject> torch) { torch->Object()->Get<ClipPlayer>()->Play("Stg_5_TorchFall"); }

    // Starting the vault and breaking it off both go through this one list, so the same tweens are
    // played and disabled.
    std::array<Ref<TweenComponent>, 4> Vault() const {
        return {AnchorTorcheRotate, AnchorTargetRotate, TargetRotate, TargetPosition};
    }

    void TriggerTorche() { Start(C_TriggerTorche()); }

    Routine C_TriggerTorche() {
        TorchFall(torche);
        BurstOrExplode(torcheBody);
        co_await Seconds(kFireAfter);

        Show(firePS);
        co_await Seconds(kBridgeAfter);

        Hide(torche->Object());
        for (const Ref<SceneObject> plank : bridge) {
            if (plank) Fracture::Explode(plank);
        }
        // Torch 2 was shot before torch 1 or in the 2.5 s since: the bridge still goes, but he
        // does not vault. The test is repeated after the next wait, as torch 2 still counts until
        // 3.5 s.
        if (myState == KState::TurnBack) co_return;
        co_await Seconds(kVaultAfter);

        if (myState == KState::TurnBack) co_return;
        // Set before the take-off wait, this shuts torch 2 out and lets torch 3 count from now,
        // 0.1 s before the tweens start.
        myState = KState::Jumping;
        Hide(torche2->Object());
        Show(AnchorTorcheRotate->Object());
        Target()->SetParent(AnchorTargetRotate->Object());
        targetAnimator->SetController(controllerPolevault);
        targetAnimator->SetTrigger("Jump3");
        co_await Seconds(kTakeOff);

        // Torch 3 may have knocked him off in the moment before take-off; then he is falling, not vaulting.
        if (myState != KState::Jumping) co_return;
        for (const Ref<TweenComponent> tween : Vault()) tween->PlayForward();
        co_await Seconds(AnchorTorcheRotate->Duration());

        // A hit on torch 3 during the vault has made the state Falling, and the loss is skipped.
        if (myState != KState::Jumping) co_return;
        myState = KState::JumpEnd;
        Lose();
    }

    void TriggerTorche2() {
        if (myState != KState::Stand) return;
        // The state changes at the shot, not after the routine's waits, so a vault still pending
        // from torch 1 is dropped even if it falls due before the loss at 1.25 + 2 = 3.25 s.
        myState = KState::TurnBack;
        Start(C_TriggerTorche2());
    }

    Routine C_TriggerTorche2() {
        TorchFall(torche2);
        BurstOrExplode(torcheBody2);
        co_await Seconds(kTurnBackAfter);

        Hide(torche2->Object());
        targetAnimator->SetController(controllerDefault);
        targetMove->MovePathManual();
        co_await Seconds(kHomeAfter);
        Lose();
    }

    void TriggerTorche3() {
        if (myState != KState::Jumping) return;
        myState = KState::Falling;
        TorchFall(torche3);
        BurstOrExplode(torcheBody3);
        After(kTopOutAfter, [this] { Hide(torcheBody3Top); });
        // He leaves the anchor and the tweens stop before physics takes his body; otherwise they
        // would go on moving him as he falls.
        Target()->SetParent(Object());
        for (const Ref<TweenComponent> tween : Vault()) tween->SetEnabled(false);
        Target()->Get<RigidBody>()->SetKinematic(false);
    }
};

REGISTER_COMPONENT(KStage7)

}  // namespace
