#include "stages/script.h"

namespace {

class Stage_88;

/// One of the two targets. He dies once, of a killing object or of the charge beside him, and the second death wins.
class Stage_88_Enemy final : public Enermy {
public:
    /// The charge beside him has gone off: he bleeds, and every limb is thrown along +x.
    void ManualDead();

private:
    /// Whether a death by a killing object bleeds.
    bool OwnBlood = false;
    FIELDS(OwnBlood)

    bool dead = false;

    void TriggerEnter(Ref<Collider> other) override {
        if (!IsHurtObject(other) || std::exchange(dead, true)) return;
        Die();
        if (OwnBlood) SpillBlood(Object());
    }

    void Die();
};

/// The charge kills the first target and throws him to the right; the door sends the second one downstairs and out.
/// What kills the second is the stage's own.
class Stage_88 final : public Singleton<Stage_88> {
public:
    /// The push on each of the first target's limbs.
    float Force = 0;
    int TargetCount = 0;

private:
    Ref<SwitchObject> Tnt;
    Ref<Stage_88_Enemy> P1;
    Ref<Stage_88_Enemy> P2;
    Ref<SwitchObject> Door;
    /// Forward opens the upper door, and back shuts it; the same for the lower.
    Ref<TweenComponent> Top;
    Ref<TweenComponent> Bot;
    FIELDS(Tnt, P1, P2, Door, Top, Bot, Force)

    void Enabled() override {
        ListenWhileEnabled(Tnt->SwitchEvent, &Stage_88::Explotion);
        ListenWhileEnabled(Door->SwitchEvent, &Stage_88::OpenDoor);
    }

    void Explotion(bool, Ref<SceneObject> tnt) {
        BlowUp(tnt, kAboveAndInFront);
        P1->ManualDead();
    }

    /// Out of the upper door, back to the stairs, and down and out of the lower door. Nothing stops the walk.
    void OpenDoor() {
        Top->PlayForward();
        After(0.5f, [this] {
            Face(P2, 90);
            P2->RunAnimation();
        });
        Tween().LocalMoveX(P2, 4.63f, 1).Linear().Delayed(0.5f).OnComplete([this] {
            Face(P2, 0);
            Top->SetDelay(0.25f);
            Top->PlayBack();
            Tween().LocalMoveZ(P2, 3, 1).Linear().OnComplete([this] { ComeOut(); });
        });
    }

    void ComeOut() {
        Bot->PlayForward();
        Face(P2, 180);
        const Vec3 at = P2->Object()->Position();
        P2->Object()->SetPosition({at.x, 0, at.z});
        Tween().MoveZ(P2, -1, 1).Linear().Delayed(0.25f).OnComplete([this] {
            Bot->PlayBack();
            P2->IdleAnimation();
            Face(P2, 180);
        });
    }
};

void Stage_88_Enemy::ManualDead() {
    if (std::exchange(dead, true)) return;
    Die();
    // Where he stands, and then along with his hips as he flies.
    SpillBlood(HipOf(Object()), Object()->Position());
    const float force = Stage_88::Instance()->Force;
    for (const Ref<RigidBody> body : _body) {
        body->SetVelocity({});
        body->SetSpin({});
        body->AddForce(Vec3{1, 0, 0} * force);
    }
}

void Stage_88_Enemy::Die() {
    GoLimp();
    if (++Stage_88::Instance()->TargetCount >= 2) WinAfter(this, kEndDelay);
}

/// Bleeds a target that it strikes, while his blood lasts. It does not kill.
class Stage_88_HurtObject final : public Component {
    void CollisionEnter(const Collision& hit) override { DrawBlood<Stage_88_Enemy>(hit.object); }
};

REGISTER_COMPONENT(Stage_88_Enemy)
REGISTER_COMPONENT(Stage_88_HurtObject)
REGISTER_COMPONENT(Stage_88)

}  // namespace
