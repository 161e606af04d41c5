/*
 * Two mechanisms meet on one track. Rings add speed to a ball during physics contacts, while the
 * stage turns door and lever taps into tweens that lift the block. The stage gathers the rings
 * beneath its own object at creation, so that cutting the block's rope can later remove their
 * boost.
 */
#include "stages/script.h"

namespace {

/// Speeds an iron ball up along its way for as long as their first contact lasts.
class RingForce260 final : public Component {
    static constexpr float kAcceleration = 30;

    // Balls whose first contact with this ring is over. Each ring keeps its own list, so a ball
    // spent on one can still be boosted by the next.
    std::vector<Ref<SceneObject>> _listDidCollide;

    // Used both to boost and to record: a ball already listed fails the test, so a later exit does
    // not add it twice.
    bool Boosts(Ref<SceneObject> object) const {
        return object && object->NameContains("IronBall") && IndexOf(_listDidCollide, object) < 0;
    }

    void CollisionStay(const Collision& collision) override {
        if (!Boosts(collision.object)) return;
        const Vec3 velocity = collision.body->Velocity();
        // Adds speed along the present direction without turning the ball. With a physics step of
        // 0.02 s the gain is 0.6 a step, so a speed of 10 becomes 10.6. Scaling by the step keeps
        // the gain per second the same at other step lengths.
        collision.body->SetVelocity(velocity + Normalized(velocity) * (Time::PhysicsStep() * kAcceleration));
    }

    void CollisionExit(const Collision& collision) override {
        if (Boosts(collision.object)) _listDidCollide.push_back(collision.object);
    }
};

/// Booster rings can fire an iron ball at the target, once the lever behind a door has hoisted a block off the track.
/// Cutting the block's own rope drops it for good and spoils the rings.
class Stage260 final : public Component {
    static constexpr float kRaisedAnchor = 28.147f;
    static constexpr float kRaisedBlock = 9.51f;
    static constexpr float kBlockMass = 500;

    Ref<SwitchObject> _door;
    Ref<SwitchObject> _lever;
    Ref<SceneObject> _canMoveBlock;
    Ref<RopeLine> _rope2;
    Ref<SwitchObject> _fakeRope1;
    Ref<SwitchObject> _fakeRope2;
    Ref<SceneObject> _rope2Anchor;
    Ref<SceneObject> _leverPivot;
    Ref<RopeLink> _ropeBody;
    FIELDS(_door, _lever, _canMoveBlock, _rope2, _fakeRope1, _fakeRope2, _rope2Anchor, _leverPivot, _ropeBody)

    std::vector<Ref<RingForce260>> _listRingForce;

    void Created() override { _listRingForce = Object()->GetAllInChildren<RingForce260>(); }
    void FirstActive() override { _rope2->SetLengthScale(0.7f); }

    void Enabled() override {
        ListenWhileEnabled(_door->SwitchEvent, &Stage260::Door_SwitchEvent);
        ListenWhileEnabled(_lever->SwitchEvent, &Stage260::Lever_SwitchEvent);
        ListenWhileEnabled(_fakeRope1->SwitchEvent, &Stage260::FakeRope1_SwitchEvent);
        ListenWhileEnabled(_fakeRope2->SwitchEvent, &Stage260::FakeRope2_SwitchEvent);
    }

    void Door_SwitchEvent() {
        Tween().Rotate(_door, {0, 100, 0}, 0.5f).Linear().OnComplete([] { HintIndicator::ShowAimByIndex(1); });
    }

    // The block starts to rise only when the lever has finished turning. No flag here ties this to
    // the door: the lever works whenever its switch fires.
    void Lever_SwitchEvent() {
        Tween().Rotate(_leverPivot, {0, 0, -30}, 0.3f).OnComplete([this] { RaiseBlock(); });
    }

    void RaiseBlock() {
        // The rope's anchor and the block move in separate tweens. Both are linear and last 1 s,
        // so they start and arrive together; change one duration and the other must follow.
        Tween().LocalMoveY(_rope2Anchor, kRaisedAnchor, 1).Linear();
        Tween().LocalMoveY(_canMoveBlock, kRaisedBlock, 1).Linear().OnComplete([] {
            HintIndicator::ShowAimByIndex(2);
        });
    }

    void FakeRope1_SwitchEvent() { IgnoreRopes(_ropeBody); }

    void FakeRope2_SwitchEvent() {
        // Until now tweens have placed the block; with a body of its own it falls under physics.
        _canMoveBlock->Add<RigidBody>([](RigidBody& body) { body.SetMass(kBlockMass); });
        // Only the components go. The ring objects stay in place but no longer speed anything up.
        for (const Ref<RingForce260> ring : _listRingForce) DestroyComponent(ring);
    }
};

REGISTER_COMPONENT(RingForce260)
REGISTER_COMPONENT(Stage260)

}  // namespace
