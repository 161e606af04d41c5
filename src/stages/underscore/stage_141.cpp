#include "stages/script.h"

namespace {

/// Whether `other` is one of the moving planes. Landing on one stops the plane and holds the character on it.
bool LandOnPlane(Enermy& character, Ref<Collider> other) {
    const Ref<SceneObject> plane = other->Object();
    if (plane->Name() != "Plane") return false;
    if (const Ref<RigidBody> body = character.Object()->Get<RigidBody>()) body->SetKinematic(true);
    if (const Ref<TweenComponent> motion = plane->Get<TweenComponent>()) motion->SetEnabled(false);
    const Vec3 at = character.Object()->LocalPosition();
    character.Object()->SetLocalPosition({at.x, plane->LocalPosition().y + 0.5f, at.z});
    return true;
}

/// The villain. Any killing object ends him, and the stage is won 3 s later: a protected person killed at about the
/// same moment loses first.
class Stage_141_Enemy final : public Enermy {
    static constexpr float kWinDelay = 3;

    void TriggerEnter(Ref<Collider> other) override {
        if (LandOnPlane(*this, other) || !IsHurtObject(other)) return;
        ManualCallDead();
        GoLimp();
        WinAfter(this, kWinDelay);
    }
};

/// Someone to protect: an armed killing object ends him, and the stage is lost.
class Stage_141_Player final : public Enermy {
    void TriggerEnter(Ref<Collider> other) override {
        if (LandOnPlane(*this, other)) return;
        if (IsHurtObject(other) && CanDie() && IsArmed(other)) GameOver(false);
    }
};

/// Three people hang over two moving planes and the spikes. One shot at the line drops all three at once.
class Stage_141 final : public Component {
    Ref<SwitchObject> FakeRope;
    Ref<RigidBody> Player1;
    Ref<RigidBody> Player2;
    Ref<RigidBody> Player3;
    FIELDS(FakeRope, Player1, Player2, Player3)

    void Enabled() override { ListenWhileEnabled(FakeRope->SwitchEvent, &Stage_141::CutRope); }

    void CutRope() {
        const std::array<Ref<RigidBody>, 3> bodies{Player1, Player2, Player3};
        for (const Ref<RigidBody> body : bodies) body->SetFrozen(Freeze::Z);
        for (const Ref<RigidBody> body : bodies) body->SetGravity(true);
        for (const Ref<RigidBody> body : bodies) DetachFromRopes(body->Object());
    }
};

REGISTER_COMPONENT(Stage_141_Enemy)
REGISTER_COMPONENT(Stage_141_Player)
REGISTER_COMPONENT(Stage_141)

}  // namespace
