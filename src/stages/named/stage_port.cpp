#include "stages/script.h"

namespace {

/// Sits on the villain, beside his `Enermy`: notices the crane's hook, the life saver and the end of the quay.
class EnemyPortStage final : public Component {
public:
    bool jumpedCrane = false;
    bool jumpedLifeSaver = false;

private:
    void Enabled() override {
        jumpedCrane = false;
        jumpedLifeSaver = false;
    }

    void TriggerEnter(Ref<Collider> other) override {
        const Ref<SceneObject> touched = other->Object();
        if (touched->Tag() == "Crane") {
            jumpedCrane = true;
            Get<Enermy>()->FallingAnimation();
            // Caught on the hook, everything holds still until the crane lets him down.
            Tween().PauseAll();
        }
        if (touched->Tag() == "LifeSaver") {
            jumpedLifeSaver = true;
            touched->Parent()->SetParent(Object());
        }
        if (touched->Tag() == "DeathPoint") {
            // This stage has always logged both lines; they stay.
            if (jumpedLifeSaver) {
                Log::Info("Enemy Survived");
                Get<Enermy>()->GameOverWithoutDeath();
            } else {
                Log::Info("Enemy Dead");
                Tween().KillAll();
                Get<Enermy>()->DeadAnimation();
            }
        }
    }
};

/// A shot on the barrel beside the villain sets his boat ablaze: he leaps ashore and runs along the quay, and the
/// boat bursts behind him. The crane's hook may catch him in the air, and he may snatch a life saver on the way;
/// with it he survives the plunge at the end of the quay, without it he drowns.
class StagePort final : public Component {
    static constexpr Vec3 kLanding{3.25f, -5.25f, 21};
    static constexpr Vec3 kQuayEnd{18, -5.25f, 21};

    Ref<SwitchObject> crane;
    Ref<SwitchObject> floatLifeSaver;
    Ref<SwitchObject> barrel;
    Ref<Enermy> enemy;
    Ref<EnemyPortStage> enemyPort;
    Ref<ParticleSystem> firePS;
    Ref<SceneObject> cranePoint;
    Ref<Breakable> boat;
    FIELDS(crane, floatLifeSaver, barrel, enemy, enemyPort, firePS, cranePoint, boat)

    void Enabled() override {
        firePS->Object()->SetActive(false);
        ListenWhileEnabled(barrel->SwitchEvent, &StagePort::TriggerBarrel);
        ListenWhileEnabled(crane->SwitchEvent, &StagePort::TriggerCrane);
        ListenWhileEnabled(floatLifeSaver->SwitchEvent, &StagePort::TriggerFloatLifeSaver);
    }

    void TriggerBarrel(bool, Ref<SceneObject> go) {
        const Ref<SceneObject> blast = SpawnHarmlessBlast(go->Position() + Vec3{0, 0, -3}, Object());
        blast->SetLocalScale(blast->LocalScale() * 2.0f);
        Start(OnTriggerBarrel());
    }

    Routine OnTriggerBarrel() {
        firePS->Object()->SetActive(true);
        co_await Seconds(1);
        enemy->JumpStaticAnimation(1.5f);
        const Ref<SceneObject> target = enemy->Object();
        Tween().Jump(target, kLanding, 8, 1, 1.5f).Eased(Ease::InQuad).OnComplete([this, target] {
            Tween().Rotate(target, {20, 90, 0}, 0.25f);
            Tween().Move(target, kQuayEnd, 3.5f).Eased(Ease::InSine);
        });
        co_await Seconds(1);
        boat->speed = 2;
        Fracture::Explode(boat->Object());
    }

    void TriggerCrane(bool, Ref<SceneObject>) {
        cranePoint->SetActive(false);
        if (enemyPort->jumpedCrane) {
            enemy->FallingBackToIdleAnimation();
            Tween().ResumeAll();
        }
    }

    void TriggerFloatLifeSaver(bool, Ref<SceneObject>) {
        if (enemyPort->jumpedLifeSaver) enemy->DeadAnimation();
        enemyPort->jumpedLifeSaver = false;
    }
};

REGISTER_COMPONENT(EnemyPortStage)
REGISTER_COMPONENT(StagePort)

}  // namespace
