#include "engine/scene/scenes.h"
#include "engine/visual/light.h"
#include "engine/visual/mesh_renderer.h"
#include "framework/layers.h"
#include "stages/script.h"

namespace {

/// The villain waits by the lamp in his dim bedroom. Shooting the lamp sends him off to bed; on his way he passes
/// under a heavy counter that stands upstairs on a weak patch of floor. Shooting the patch drops the counter, and
/// stops him where he is.
class StageTargetOnTheBed final : public Component {
    Ref<SwitchObject> LampObj;
    Ref<SwitchObject> FloorUnderCounter;
    /// Darkens as night falls.
    Ref<MeshRenderer> NightPlane;
    Ref<RigidBody> CounterObj;
    /// Walks his own path to the bed.
    Ref<Enermy> Target;
    Ref<TriggerWithPlayer> TriggerTargetShouldDead;
    bool targetShouldDead = false;
    bool IsTargetMoving = false;
    Ref<SceneObject> SleepText;
    FIELDS(LampObj, FloorUnderCounter, NightPlane, CounterObj, Target, TriggerTargetShouldDead, targetShouldDead,
           IsTargetMoving, SleepText)

    Ref<Animator> _targetAnimator;

    enum Pose { Resting = 1, Walking = 2, Standing = 3 };
    static constexpr float kNightAlpha = 0.75f;

    Ref<ObjectMovement> Walk() const { return Target->Get<ObjectMovement>(); }

    void FirstActive() override {
        SleepText->SetActive(false);
        _targetAnimator = AnimatorOf(Target->Object());
        for (const Ref<Light> light : Scenes::FindAll<Light>()) {
            if (light->Type() == LightType::Directional && light->Object()->Layer() != Layers::UI) {
                light->Object()->SetActive(false);
            }
        }
        StrikePose(Target->Object(), Resting);
    }

    void Enabled() override {
        ListenWhileEnabled(LampObj->SwitchEvent, &StageTargetOnTheBed::LampBroke);
        ListenWhileEnabled(FloorUnderCounter->SwitchEvent, &StageTargetOnTheBed::FloorBreak);
        ListenWhileEnabled(TriggerTargetShouldDead->TriggerPlayer, &StageTargetOnTheBed::TargetShouldDead);
        ListenWhileEnabled(Enermy::Dead, &StageTargetOnTheBed::TargetDead);
    }

    void LampBroke() {
        Tween().Fade(NightPlane, kNightAlpha, 0.2f);
        Start(GoBed());
    }

    Routine GoBed() {
        co_await Seconds(0.3f);
        IsTargetMoving = true;
        StrikePose(Target->Object(), Walking);
        Walk()->MovePathManual();
        Listen(Walk()->MoveDone, &StageTargetOnTheBed::LieDown);
    }

    void LieDown() {
        const Ref<SceneObject> body = Target->Object();
        StrikePose(body, Standing);
        Tween().LocalRotate(body, body->LocalAngles() + Vec3{-90, 0, 0}, 0.5f).Linear().Keyed(this);
        Tween()
            .LocalJump(body, body->LocalPosition() + Vec3{0.5f, 1, 0}, 0, 1, 0.5f)
            .Linear()
            .Keyed(this)
            .OnComplete([this] { SleepText->SetActive(true); });
    }

    void FloorBreak() {
        CounterObj->SetKinematic(false);
        Walk()->StopMove();
        if (IsTargetMoving && !targetShouldDead) StrikePose(Target->Object(), Standing);
    }

    void TargetShouldDead() {
        targetShouldDead = true;
        // A counter that burst on landing is gone, and has certainly fallen.
        if (CounterObj && CounterObj->IsKinematic()) return;
        Walk()->StopMove();
        StrikePose(Target->Object(), Standing);
    }

    void TargetDead() { SleepText->SetActive(false); }
};

REGISTER_COMPONENT(StageTargetOnTheBed)

}  // namespace
