#include "engine/visual/mesh_renderer.h"
#include "framework/names.h"
#include "stages/script.h"

namespace {

/// Three tanks of paint empty through their sprays when their valves are shot. Paint on the cow turns her red, and
/// she charges: half a second into it she tosses the villain.
class Stage_I130 final : public Singleton<Stage_I130> {
public:
    void RedOut() {
        Tween().Tint(Main, Color{1, 0, 0, 1}, kRedSeconds);
        After(kFumingSeconds, [this] {
            Cow->SetBool("isRunning", true);
            After(kChargeSeconds, [this] { Cow->SetBool("isRunning", false); });
            After(kTossSeconds, [this] { Toss(); });
        });
    }

private:
    static constexpr float kRedSeconds = 0.5f;
    static constexpr float kFumingSeconds = 1;
    static constexpr float kChargeSeconds = 1;
    static constexpr float kTossSeconds = 0.5f;
    static constexpr float kEmptySeconds = 1;
    /// How far the paint's top sinks as it drains: half its height, since it shrinks about its middle.
    static constexpr float kDrainDrop = 0.65f;

    Ref<SceneObject> W1;
    Ref<SceneObject> W2;
    Ref<SceneObject> W3;
    Ref<SwitchObject> F1;
    Ref<SwitchObject> F2;
    Ref<SwitchObject> F3;
    Ref<ParticleSystem> Fx1;
    Ref<ParticleSystem> Fx2;
    Ref<ParticleSystem> Fx3;
    Ref<Animator> Cow;
    Ref<Enermy> Enemy;
    Ref<MeshRenderer> Main;
    /// Given once to each of his bodies as he dies.
    Vec3 Force;
    FIELDS(W1, W2, W3, F1, F2, F3, Fx1, Fx2, Fx3, Cow, Enemy, Main, Force)

    void Enabled() override {
        ListenWhileEnabled(F1->SwitchEvent, [this] { Open(Fx1, W1); });
        ListenWhileEnabled(F2->SwitchEvent, [this] { Open(Fx2, W2); });
        ListenWhileEnabled(F3->SwitchEvent, [this] { Open(Fx3, W3); });
    }

    void Open(Ref<ParticleSystem> spray, Ref<SceneObject> contents) {
        spray->Play();
        Tween().ScaleY(contents, 0, kEmptySeconds).Linear();
        Tween()
            .LocalMoveY(contents, contents->LocalPosition().y - kDrainDrop, kEmptySeconds)
            .Linear()
            .OnComplete([contents] {
                if (contents) contents->SetActive(false);
            });
    }

    void Toss() {
        Enemy->GameClear(true);
        for (const Ref<RigidBody> body : BodiesOf(Enemy)) body->AddForce(Force);
    }
};

/// On a spray: the first time its paint lands on the cow, she sees red.
class Stage_I130_Fx final : public Component {
    bool _trigger = false;

    void ParticleHit(Ref<SceneObject> other) override {
        if (other->Tag() != Tags::PLAYER || std::exchange(_trigger, true)) return;
        Stage_I130::Instance()->RedOut();
    }
};

REGISTER_COMPONENT(Stage_I130)
REGISTER_COMPONENT(Stage_I130_Fx)

}  // namespace
