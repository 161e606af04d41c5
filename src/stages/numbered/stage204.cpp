#include "stages/script.h"

namespace {

/// A ball that comes to rest on each floor it lands on, and falls on when that floor opens under it.
class BallStage204 final : public Component {
public:
    /// It lies still where it is, and no rope pulls it.
    void DisablePhysics() {
        Ropes(false);
        Get<Collider>()->SetEnabled(false);
        Get<RigidBody>()->SetKinematic(true);
    }

    void EnablePhysics() {
        Ropes(true);
        Get<Collider>()->SetEnabled(true);
        Get<RigidBody>()->SetKinematic(false);
    }

    void DisableRopeContents() {
        if (const Ref<RopeLink> link = Get<RopeLink>()) {
            link->SetIgnoresRopes(true);
            link->SetEnabled(false);
        }
        if (const Ref<RopeCollider> collider = Get<RopeCollider>()) collider->SetEnabled(false);
    }

private:
    /// How near a floor's middle it must come to rest there.
    static constexpr float kFloorReach = 3.3f;

    /// Ropes never pull it again either way: at most it drags them along.
    void Ropes(bool enabled) {
        if (const Ref<RopeLink> link = Get<RopeLink>()) {
            link->SetIgnoresRopes(true);
            link->SetEnabled(enabled);
        }
        if (const Ref<RopeCollider> collider = Get<RopeCollider>()) collider->SetEnabled(enabled);
    }

    void TriggerEnter(Ref<Collider> other) override {
        const Ref<SceneObject> entered = other->Object();
        if (entered->Name() == "Floor" && Distance(entered->Position(), Object()->Position()) < kFloorReach) {
            DisablePhysics();
            Object()->SetParent(entered);
        }
        if (entered->Name() == "Enermy") DisableRopeContents();
    }
};

/// Floors one above the other, each with a piece that opens when shot. A ball lies on the top one and falls on to
/// the next each time the floor it lies on opens; both targets must be under it on its way down.
class Stage204 final : public Component {
    Ref<RopeLine> rope;
    /// The rope parts by itself; the stage makes nothing of it.
    Ref<SwitchObject> ropeSwitch;
    Ref<BallStage204> ball;
    List<Ref<SwitchObject>> switchers;
    List<Ref<Enermy>> enermies;
    FIELDS(rope, ropeSwitch, ball, switchers, enermies)

    int _deadCount = 0;

    void Enabled() override {
        ListenToSwitches(this, switchers, &Stage204::OnFloorBreak);
        for (const Ref<Enermy> target : enermies) ListenWhileEnabled(target->OnDead, &Stage204::EnermyDead);
    }

    void OnFloorBreak(bool, Ref<SceneObject> obj) {
        const Ref<SceneObject> floor = obj->Parent();
        SetCollidersEnabled(floor, false);
        if (ball->Object()->Parent() != floor) return;
        ball->Object()->SetParent(Object());
        ball->EnablePhysics();
    }

    void EnermyDead() {
        if (++_deadCount == 2) Invoke(this, 2, [] { Win(); });
    }
};

REGISTER_COMPONENT(BallStage204)
REGISTER_COMPONENT(Stage204)

}  // namespace
