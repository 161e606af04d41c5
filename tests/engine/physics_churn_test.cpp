/*
 * Runs a small scene of ragdoll, hinged links, rope and loose bodies under forty seeds while
 * random changes are made to it, and checks that the numbers stay finite. A Meddler on every
 * object makes the changes, from its frame or from a contact callback, in the middle of whatever
 * the engine is doing. All choices come from the generator seeded at the start of a round, so the
 * seed in a failure message names the round to repeat.
 */
#include "engine/base/random.h"
#include "engine/physics/joint.h"
#include "engine/rope/rope_line.h"
#include "physics_fixture.h"

namespace {

/// Does to a random object one of the things that scripts do, in frames and from inside contact callbacks.
class Meddler final : public Component {
public:
    Ref<SceneObject> root;

private:
    void Frame() override {
        // Every object carries this component, but the root's alone acts on frames, which gives
        // one change a frame besides those that contacts set off.
        if (Object() == root) Meddle();
    }
    void TriggerEnter(Ref<Collider>) override { Meddle(); }
    void CollisionEnter(const Collision&) override { Meddle(); }

    Ref<SceneObject> Pick() const {
        const std::vector<Ref<SceneObject>> all = root->Subtree();
        // Index 0 is the root, which must survive the round, so picking starts at 1. The upper
        // bound is exclusive.
        return all[Random::Range(1, static_cast<int>(all.size()))];
    }

    void Meddle() {
        // Without children there is nothing to pick, and the range would be empty.
        if (!root || root->ChildCount() == 0) return;
        const Ref<SceneObject> object = Pick();
        const Ref<SceneObject> other = Pick();
        // An object may lack any of these three, so the cases below check before they call through
        // them.
        const Ref<RigidBody> body = object->Get<RigidBody>();
        const Ref<Collider> collider = object->Get<Collider>();
        const Ref<RopeLine> rope = object->Get<RopeLine>();
        // True for one draw in eight. Destroying an object therefore has a chance of 1 in 80,
        // which keeps the scene from emptying early.
        const bool rarely = Random::Range(0, 8) == 0;
        if (rope) rarely ? rope->SetRestLength(0) : rope->Tear(Random::Range(-1, 30));
        switch (Random::Range(0, 10)) {
            case 0: object->SetActive(!object->IsShown()); break;
            case 1: object->SetPosition(Random::InsideSphere() * 4.0f); break;
            // Rounding leaves -1, 0 or 1 on each axis, so objects become mirrored or flat, or
            // vanish to a point.
            case 2: object->SetLocalScale(glm::round(Random::InsideSphere() * 1.4f)); break;
            case 3:
                // Hanging an object under its own descendant would close a loop in the tree.
                if (!other->IsWithin(object)) object->SetParent(other);
                break;
            case 4:
                if (rarely) Destroy(object);
                break;
            case 5:
                if (rarely) DestroyComponent(body);
                break;
            case 6:
                if (collider) collider->SetTrigger(!collider->IsTrigger());
                break;
            case 7:
                if (rarely) Copy(object, root);
                break;
            default:
                if (body) body->SetKinematic(!body->IsKinematic());
        }
    }
};

TEST_F(PhysicsTest, NothingThatScriptsDoToTheSceneBreaksTheSimulation) {
    for (uint64_t seed = 0; seed < 40; ++seed) {
        Reload();
        Random::Seed(seed);
        const Ref<SceneObject> root = PlaceOnFloor(Figure("Man", {}) + R"(
- {repeat: 4, name: "Link${i}", at: [$i, 4], RigidBody: {}, BoxCollider: {}, HingeJoint: {connected: Ball}}
- {name: Ball, at: [-2, 4], RigidBody: {mass: 20}, SphereCollider: {bounce: 0.5}}
- {name: Chip, at: [0, 6], layer: Fragment, RigidBody: {}, CylinderCollider: {}}
- {name: Wheel, at: [0, 9]}
- {use: rope, from: Link3, pulleys: Wheel, ties: Head, to: Ball})");
        for (const Ref<SceneObject> object : root->Subtree()) object->Add<Meddler>()->root = root;
        RunSeconds(3);
        for (const Ref<RigidBody> body : Scenes::FindAll<RigidBody>()) {
            // One infinite or undefined component in either vector is enough to make the length
            // not finite.
            ASSERT_TRUE(std::isfinite(glm::length(body->Object()->Position() + body->Spin()))) << "seed " << seed;
        }
    }
}

}  // namespace
