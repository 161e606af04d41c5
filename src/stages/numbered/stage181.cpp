#include "engine/scene/scenes.h"
#include "engine/visual/light.h"
#include "engine/visual/mesh_renderer.h"
#include "framework/layers.h"
#include "stages/script.h"

namespace {

/// A girl upstairs and a villain in the cellar below her. Shooting the lamp brings the night, and she walks off to
/// bed; breaking the floor then drops the counter on him. Broken while she still stands on it, the floor takes her down
/// too. His death wins 2 s later if she lives; hers loses.
class Stage181 final : public Component {
    static constexpr float kNightAlpha = 0.75f;
    static constexpr float kNightSeconds = 0.2f;
    static constexpr float kSetOffSeconds = 0.3f;
    /// Behind the counter: where the breaking floor takes her with it.
    static constexpr float kBehindCounterX = -0.8f;
    static constexpr float kFallToY = 0.67f;
    static constexpr float kFallSeconds = 0.6f;

    Ref<SwitchObject> LampObj;
    Ref<SwitchObject> FloorUnderCounter;
    Ref<MeshRenderer> NightPlane;
    /// The girl to protect.
    Ref<Enermy> Target;
    Ref<Enermy> victim;
    Ref<SceneObject> SleepText;
    FIELDS(LampObj, FloorUnderCounter, NightPlane, Target, victim, SleepText)

    bool _isGirlDead = false;
    bool _isFloorBreak = false;

    void FirstActive() override {
        SleepText->SetActive(false);
        for (const Ref<Light> light : Scenes::FindAll<Light>()) {
            if (light->Type() == LightType::Directional && light->Object()->Layer() != Layers::UI) {
                light->Object()->SetActive(false);
            }
        }
        StrikePose(victim, 1);
        Listen(victim->OnDead, &Stage181::OnDeadEnemy);
        Listen(Target->OnDead, &Stage181::OnDeadGirl);
    }

    void Enabled() override {
        ListenWhileEnabled(LampObj->SwitchEvent, &Stage181::LampBroke);
        ListenWhileEnabled(FloorUnderCounter->SwitchEvent, &Stage181::FloorBreak);
        ListenWhileEnabled(Enermy::Dead, &Stage181::TargetDead);
    }

    /// The girl's walk is keyed to her, so that the floor can stop it and leave the rules' waits alone.
    void KillAll() {
        Tween().Kill(this);
        Tween().Kill(Target->Object());
    }

    void LampBroke() {
        Tween().Fade(NightPlane, kNightAlpha, kNightSeconds).Keyed(this);
        if (Target->IsAlive() && !_isFloorBreak) Start(GoBed());
    }

    Routine GoBed() {
        co_await Seconds(kSetOffSeconds);
        // She may have died, or lost her floor, while she made up her mind.
        if (_isGirlDead || _isFloorBreak) co_return;
        Target->WalkSAnimation();
        const Ref<SceneObject> girl = Target->Object();
        Tween()
            .Sequence()
            .Keyed(girl)
            .Call([girl] { SetLocalAngleY(girl, 90); })
            .Append(Tween().LocalMove(girl, {2.7f, 7.48f, 1.62f}, 3.75f).Linear())
            .Call([girl] { SetLocalAngleY(girl, 0); })
            .Append(Tween().LocalMove(girl, {2.07f, 7.99f, 0}, 0.5f).Linear())
            .Join(Tween().LocalRotate(girl, {-76, -90, 0}, 0.5f).Linear())
            .Call([this] {
                Target->IdleAnimation();
                SleepText->SetActive(true);
            });
    }

    void FloorBreak() {
        const Ref<SceneObject> girl = Target->Object();
        if (girl->LocalPosition().x >= kBehindCounterX) return;
        Target->IdleAnimation();
        Tween().Kill(girl);
        _isFloorBreak = true;
        if (!Target->IsAlive()) return;
        Tween().Sequence().Keyed(this).Append(Tween().LocalMoveY(girl, kFallToY, kFallSeconds).Linear()).Call([girl] {
            SetLocalAngleY(girl, 165);
        });
    }

    void OnDeadEnemy() {
        Tween()
            .DelayedCall(1,
                         [this] {
                             if (Target->IsAlive()) Invoke(this, 1, [] { Win(); });
                         })
            .Keyed(this);
    }

    void OnDeadGirl() {
        KillAll();
        _isGirlDead = true;
        Invoke(this, 2, [] { Lose(); });
    }

    void TargetDead() { SleepText->SetActive(false); }
};

REGISTER_COMPONENT(Stage181)

}  // namespace
