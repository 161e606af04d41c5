#include "stages/script.h"
#include "stages/shared/plain_target.h"

namespace {

/// The villain and his hostage hang from the two ends of a rope. A shot drops both, and the raft can catch only one.
class Stage_60 final : public Component {
    Ref<SwitchObject> FakeRope;
    Ref<RigidBody> Player1;
    Ref<RigidBody> Player2;
    FIELDS(FakeRope, Player1, Player2)

    void Enabled() override { ListenWhileEnabled(FakeRope->SwitchEvent, &Stage_60::CutRope); }

    void CutRope() {
        for (const Ref<RigidBody> body : {Player1, Player2}) {
            body->SetFrozen(Freeze::Z | Freeze::TurnX | Freeze::TurnZ);
            body->SetGravity(true);
            DetachFromRopes(body);
        }
        HintIndicator::HideAimByIndex(1);
    }
};

/// If `other` is the raft, stands the person on its deck and stops them both.
bool LandOnPlane(Ref<SceneObject> person, Ref<SceneObject> other) {
    constexpr float kDeckHeight = 0.5f;
    if (other->Name() != "Plane") return false;
    person->Get<RigidBody>()->SetKinematic(true);
    FreezeTweenOn(other);
    const Vec3 at = person->LocalPosition();
    person->SetLocalPosition({at.x, other->LocalPosition().y + kDeckHeight, at.z});
    return true;
}

/// The villain, despite the name.
class Stage_60_Player final : public PlainTarget {
    void GameClear() override {
        FreezePose();
        WinAfter(this, kEndDelay);
    }

    void TriggerEnter(Ref<Collider> other) override {
        if (LandOnPlane(Object(), other) || !IsStruckBy(other)) return;
        if (IsArmed(other)) GameClear();
        SpillBloodAtHip(Object());
    }
};

/// The one to protect, despite the name.
class Stage_60_Enemy final : public MarkedCharacter {
    void FirstActive() override { PlaceMarker(); }

    void TriggerEnter(Ref<Collider> other) override {
        if (LandOnPlane(Object(), other) || !IsHurtObject(other)) return;
        SpillBloodAtHip(Object());
        FreezePose();
        LoseAfter(this, kEndDelay);
    }
};

REGISTER_COMPONENT(Stage_60)
REGISTER_COMPONENT(Stage_60_Player)
REGISTER_COMPONENT(Stage_60_Enemy)

}  // namespace
