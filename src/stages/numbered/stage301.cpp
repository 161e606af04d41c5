#include "stages/script.h"

namespace {

/// A ball that gathers speed on whatever it rolls along, until it has struck someone; from then on it is left to
/// ordinary physics.
class BallStage301 final : public Component {
    /// Each step of a lasting contact multiplies its velocity by this much.
    static constexpr float kGain = 1.1f;

    bool _isShouldBeStable = false;
    Ref<RigidBody> _rigidbody;

    void Enabled() override { _rigidbody = Get<RigidBody>(); }

    void CollisionEnter(const Collision& hit) override {
        if (hit.object && hit.object->Layer() == Layers::ENERMY) _isShouldBeStable = true;
    }

    void CollisionStay(const Collision&) override {
        if (_isShouldBeStable || !_rigidbody) return;
        _rigidbody->SetVelocity(_rigidbody->Velocity() * kGain);
    }
};

/// A board holds back a ball. A shot lets the board fall, and the ball rolls on into whoever stands below; the people
/// themselves decide the stage.
class Stage301 final : public Component {
    Ref<SwitchObject> _board;
    FIELDS(_board)

    void Enabled() override { ListenWhileEnabled(_board->SwitchEvent, &Stage301::OnBoardHit); }

    void OnBoardHit() { _board->Get<RigidBody>()->SetKinematic(false); }
};

REGISTER_COMPONENT(BallStage301)
REGISTER_COMPONENT(Stage301)

}  // namespace
