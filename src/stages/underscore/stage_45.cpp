#include "stages/script.h"

namespace {

/// The chaser from the grave: from a moment after it shows, it runs at its target, and the first villain that it
/// touches dies.
class Stage_45_Enemy final : public Component {
public:
    /// It stands still where it is, and chases no more.
    void Stop() {
        _body->SetVelocity({});
        _body->SetGravity(false);
        _body->SetFrozen(Freeze::All);
        _anim->SetTrigger("Idle");
        // Otherwise its frame step would go on moving and turning it.
        _canMove = false;
    }

private:
    static constexpr float kTurnRate = 20;

    Ref<SceneObject> Target;
    float Speed = 2;
    FIELDS(Target, Speed)

    Ref<RigidBody> _body;
    Ref<Animator> _anim;
    bool _canMove = false;

    void FirstActive() override {
        _body = Get<RigidBody>();
        _anim = AnimatorOf(Object());
        Tween().DelayedCall(0.5f, [this] { _canMove = true; });
    }

    void Frame() override {
        if (!_canMove) return;
        Vec3 d = Target->Position() - Object()->Position();
        d.y = 0;
        if (glm::length(d) < 1e-4f) return;
        d = Normalized(d);
        Object()->SetPosition(Object()->Position() + d * (Time::Delta() * Speed));
        const Vec3 forward = RotateTowards(Object()->Forward(), d, Time::Delta() * kTurnRate);
        Object()->SetRotation(LookRotation(forward));
    }

    static Vec3 RotateTowards(Vec3 from, Vec3 to, float maxRadians) {
        const float angle = std::acos(std::clamp(glm::dot(Normalized(from), to), -1.0f, 1.0f));
        if (angle <= maxRadians) return to * glm::length(from);
        const float share = maxRadians / angle;
        return Normalized(glm::mix(Normalized(from), to, share)) * glm::length(from);
    }

    void CollisionEnter(const Collision& hit) override {
        if (!_canMove || !hit.object || hit.object->Layer() != Layers::ENERMY) return;
        const Ref<Enermy> prey = hit.object->GetInParents<Enermy>();
        if (!prey) return;
        _anim->SetTrigger("Attack");
        _canMove = false;
        const Ref<SceneObject> bitten = hit.object;
        Tween().DelayedCall(0.25f, [bitten, prey] {
            SpillBlood(bitten);
            prey->GameClear(false);
        });
    }
};

/// A falling lamp: shot, it drops across the way out.
class FallDownLight final : public Component {
    Ref<SwitchObject> target;
    Ref<TweenComponent> Tween;
    FIELDS(target, Tween)

    void Enabled() override { ListenWhileEnabled(target->SwitchEvent, &FallDownLight::OnDestroyObject); }
    void OnDestroyObject();
};

/// A shot at the grave raises the chaser; a shot at any wall bursts them all. With both done, the villain runs for the
/// way out: if the lamp lies across it he turns back and is caught, and otherwise he gets away.
class Stage_45 final : public Singleton<Stage_45> {
public:
    bool IsBlocked = false;

    void EndGame() {
        AnimatorOf(Enemy)->SetBool("Idle", true);
        Enemy->Get<Stage_45_Enemy>()->Stop();
    }

private:
    List<Ref<SwitchObject>> Wall;
    Ref<Enermy> Main;
    Ref<SwitchObject> Grave;
    /// The chaser, hidden at first.
    Ref<SceneObject> Enemy;
    FIELDS(Wall, Main, Grave, Enemy)

    bool _running = false;
    bool _canRun = false;
    bool _showEnemy = false;

    void Enabled() override {
        ListenWhileEnabled(Grave->SwitchEvent, &Stage_45::SpawnEnemy);
        ListenToSwitches(this, Wall, &Stage_45::Runaway);
        ListenWhileEnabled(Main->OnDead, &Stage_45::Main_OnDead);
    }

    void SpawnEnemy() {
        _showEnemy = true;
        if (!_running && _canRun) Tween().DelayedCall(1, [this] { Runaway(false, {}); });
        Tween().DelayedCall(0.25f, [this] { Enemy->SetActive(true); });
    }

    void Runaway(bool, Ref<SceneObject> go) {
        if (!_canRun) {
            for (const Ref<SwitchObject> wall : Wall) {
                if (wall && wall->Object() != go) BurstOrExplode(wall->Object());
            }
        }
        const bool wasRunning = _running;
        _canRun = true;
        if (!wasRunning && _showEnemy) {
            _running = true;
            After(0.25f, [this] { Run(); });
        }
    }

    // His run is keyed to the script, so that a catch can end it.

    void Run() {
        if (Main->IsDead()) return;
        Main->RunAnimation();
        Main->Object()->SetRotation(FromEuler({0, 0, 0}));
        const Vec3 at = Main->Object()->Position();
        Tween().Move(Main, {3, at.y, 3.5f}, 2).Linear().Keyed(this).OnComplete([this] { ReachedTheTurn(); });
    }

    void ReachedTheTurn() {
        if (Main->IsDead()) return;
        if (IsBlocked) {
            Main->IdleAnimation();
            Tween().Rotate(Main, {0, 180, 0}, 0.5f).Keyed(this);
            return;
        }
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().Move(Main, {3.65f, 0.7f, 6}, 0.75f).Linear())
            .Interval(0.75f)
            .Call([this] {
                Main->Object()->SetActive(false);
                EndGame();
                After(1, [] { Lose(); });
            });
    }

    /// A villain who has been caught runs no further.
    void Main_OnDead() { Tween().Kill(this); }
};

void FallDownLight::OnDestroyObject() {
    Tween->PlayForward();
    Stage_45::Instance()->IsBlocked = true;
}

REGISTER_COMPONENT(Stage_45_Enemy)
REGISTER_COMPONENT(FallDownLight)
REGISTER_COMPONENT(Stage_45)

}  // namespace
