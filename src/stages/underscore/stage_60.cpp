#include "blocks/characters/target_indicator.h"
#include "stages/script.h"
#include "stages/underscore/stage_46.h"

namespace {

/// The villain and his hostage hang from the two ends of a rope. A shot drops both, and the raft can catch only one.
class Stage_60 final : public Component {
    Ref<SwitchObject> FakeRope;
    Ref<RigidBody> Player1;
    Ref<RigidBody> Player2;
    FIELDS(FakeRope, Player1, Player2)

    void Enabled() override { ListenWhileEnabled(FakeRope->SwitchEvent, &Stage_60::CutRope); }

    void CutRope(bool, Ref<SceneObject>) {
        for (const Ref<RigidBody> body : {Player1, Player2}) {
            body->SetFrozen(Freeze::Z | Freeze::TurnX | Freeze::TurnZ);
            body->SetGravity(true);
            DetachFromRopes(body);
        }
        HintIndicator::HideAimByIndex(1);
    }
};

/// Either of the two on the rope. Landing on "Plane" stops both the person and the plane.
class Dangler : public Character {
protected:
    void FirstActive() override {
        if (ShouldCreateTargetIndicator) TargetIndicator::PlaceOver(Object(), OffsetIndicator, CustomScale);
    }

    virtual void Hurt(Ref<SceneObject> killer) = 0;

private:
    /// How far above the plane's origin a person comes to stand.
    static constexpr float kDeckHeight = 0.5f;

    bool ShouldCreateTargetIndicator = true;
    Vec3 OffsetIndicator{};
    Vec3 CustomScale{0.9f};
    FIELDS(ShouldCreateTargetIndicator, OffsetIndicator, CustomScale)

    void TriggerEnter(Ref<Collider> other) final {
        if (other->Object()->Name() == "Plane") {
            LandOn(other);
        } else if (IsHurtObject(other)) {
            Hurt(other);
        }
    }

    void LandOn(Ref<SceneObject> plane) {
        Get<RigidBody>()->SetKinematic(true);
        FreezeTweenOn(plane);
        const Vec3 at = Object()->LocalPosition();
        Object()->SetLocalPosition({at.x, plane->LocalPosition().y + kDeckHeight, at.z});
    }
};

/// The villain, despite the name.
class Stage_60_Player final : public Dangler {
public:
    void GameClear() {
        FreezePose();
        WinAfter(this, kEndDelay);
    }

    void GameOver() {
        FreezePose();
        LoseAfter(this, kEndDelay);
    }

    void DeadAnimation() {
        CollapseThen([this] { GameClear(); });
    }

private:
    CALLS(GameClear, GameOver, DeadAnimation)

    void FirstActive() override {
        ShowIdlePose();
        Dangler::FirstActive();
    }

    void Hurt(Ref<SceneObject> killer) override {
        if (!Stage_46::Instance() && !IsAlive()) return;
        if (IsArmed(killer)) GameClear();
        SpillBloodAtHip(Object());
    }
};

/// The one to protect, despite the name.
class Stage_60_Enemy final : public Dangler {
    void Hurt(Ref<SceneObject>) override {
        SpillBloodAtHip(Object());
        FreezePose();
        LoseAfter(this, kEndDelay);
    }
};

REGISTER_COMPONENT(Stage_60)
REGISTER_COMPONENT(Stage_60_Player)
REGISTER_COMPONENT(Stage_60_Enemy)

}  // namespace
