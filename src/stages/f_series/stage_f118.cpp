#include "framework/names.h"
#include "stages/script.h"

namespace {

/// Two villains on a seesaw toss each other high into the air, and a lever slides a spike over one or the other.
/// Dropped onto his end, the first sends the second up; each landing sends the other up in turn. Once a villain is
/// limp, the next landing on the other end flings his body instead.
class Stage_F118 final : public Singleton<Stage_F118> {
public:
    /// Something landed on the right end: the left end kicks up.
    void TossLeft() {
        Balance->PlayBack();
        if (AnimatorOf(E1)->IsEnabled()) JumpInPlace(E1);
        if (!AnimatorOf(E2)->IsEnabled() && std::exchange(_p2, false)) Fling(E2, Force);
    }

    /// Something landed on the left end, or right over the pivot: the right end kicks up.
    void TossRight() {
        Balance->PlayForward();
        if (AnimatorOf(E2)->IsEnabled()) JumpInPlace(E2);
        if (!AnimatorOf(E1)->IsEnabled() && std::exchange(_p1, false)) Fling(E1, -Force);
    }

private:
    static constexpr float kJumpHeight = 10;
    static constexpr float kJumpSeconds = 1.5f;
    /// How fast the floor lets him down, in units a second.
    static constexpr float kDropSpeed = 20;
    static constexpr float kDropTo = 0.5f;

    Ref<SwitchObject> Level;
    Ref<TweenComponent> Spike;
    bool _moveRight = false;
    Ref<SwitchObject> Floor;
    Ref<Enermy> E1;
    Ref<Enermy> E2;
    Ref<TweenComponent> Balance;
    Vec3 Force{};
    bool _p1 = true;
    bool _p2 = true;
    int _count = 0;
    FIELDS(Level, Spike, _moveRight, Floor, E1, E2, Balance, Force, _p1, _p2, _count)

    void Enabled() override {
        ListenWhileEnabled(Level->SwitchEvent, &Stage_F118::MoveSpike);
        ListenWhileEnabled(Floor->SwitchEvent, &Stage_F118::DropE1);
        ListenWhileEnabled(E1->OnDead, &Stage_F118::UpdateCount);
        ListenWhileEnabled(E2->OnDead, &Stage_F118::ShowHint);
    }

    void MoveSpike() {
        const Ref<TweenComponent> lever = Level->Object()->GetInChildren<TweenComponent>(Search::All);
        if (!std::exchange(_moveRight, !_moveRight)) {
            Spike->PlayForward();
            if (lever) lever->PlayForward();
        } else {
            if (lever) lever->PlayBack();
            Spike->PlayBack();
        }
    }

    void DropE1() {
        const Ref<SceneObject> man = E1->Object();
        const float seconds = (man->LocalPosition().y - kDropTo) / kDropSpeed;
        Tween().LocalMoveY(man, kDropTo, seconds).Linear();
    }

    void JumpInPlace(Ref<Enermy> man) {
        const Ref<SceneObject> object = man->Object();
        Tween().LocalJump(object, object->LocalPosition(), kJumpHeight, 1, kJumpSeconds).Linear();
    }

    static void Fling(Ref<Enermy> body, Vec3 force) {
        for (const Ref<RigidBody> part : body->Object()->GetAllInChildren<RigidBody>(Search::All))
            part->AddForce(force);
    }

    void ShowHint() { UpdateCount(); }

    void UpdateCount() {
        // Every death from the second on asks again; the first win decides.
        if (++_count >= 2) Invoke(this, 2, [] { Win(); });
    }
};

/// On the seesaw: something tagged "Player" landing on it tips it, at most once a second.
class Stage_f118_Balance final : public Component {
public:
    void EnableToss() { _canToss = true; }

private:
    static constexpr float kRestSeconds = 1;

    bool _canToss = true;
    FIELDS(_canToss)
    CALLS(EnableToss)

    void CollisionEnter(const Collision& collision) override { Landed(collision.object); }
    void TriggerEnter(Ref<Collider> other) override { Landed(other->Object()); }

    void Landed(Ref<SceneObject> other) {
        if (!other || other->Tag() != Tags::PLAYER || !_canToss) return;
        _canToss = false;
        if (other->Position().x > Object()->Position().x) {
            Stage_F118::Instance()->TossLeft();
        } else {
            Stage_F118::Instance()->TossRight();
        }
        Invoke(this, kRestSeconds, [this] { EnableToss(); });
    }
};

REGISTER_COMPONENT(Stage_F118)
REGISTER_COMPONENT(Stage_f118_Balance)

}  // namespace
