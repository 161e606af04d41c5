/*
 * Measures what the engine adds to the cost of a physics step. One list of parts, with ragdolls of
 * eleven limbs each and a cloud of fragments, is simulated twice: as scene objects driven by whole
 * frames, and as plain bodies in a Bullet world. Both runs build their scene first and time only
 * the stepping, so the counters leave set-up out. Shapes, masses, limits and step length in the
 * two builders have to stay matched, or the ratio compares different work.
 */
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>

#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"

namespace {

constexpr int kRagdolls = 3;
constexpr int kFragments = 80;
/// Two seconds: the fall, the landing and most of the settling.
constexpr int kSteps = 100;
constexpr float kLimbRadius = 0.17f;
constexpr float kLimbLength = 0.55f;
const Vec3 kFloorSize{100, 2, 100};

/// A limb, which hangs from its position, or with `corners` a fragment.
struct Part {
    // The upper end of a limb, or the middle of a fragment.
    Vec3 position;
    Vec3 velocity;
    // An index into the same list, smaller than the part's own because parents are built first; -1
    // for a doll's root and for fragments.
    int parent = -1;
    // Relative to `position`.
    std::vector<Vec3> corners;
};

std::vector<Part> MakeParts() {
    // Each entry holds a place and the index of its parent within the doll. A parent has to stand
    // before its children.
    const std::pair<Vec2, int> skeleton[] = {{{0, 1.6f}, -1},    {{0, 2.15f}, 0},     {{0, 2.7f}, 1},
                                             {{-0.4f, 2.1f}, 1}, {{-0.4f, 1.55f}, 3}, {{0.4f, 2.1f}, 1},
                                             {{0.4f, 1.55f}, 5}, {{-0.2f, 1.1f}, 0},  {{-0.2f, 0.55f}, 7},
                                             {{0.2f, 1.1f}, 0},  {{0.2f, 0.55f}, 9}};
    RandomStream random(1);
    std::vector<Part> parts;
    for (int doll = 0; doll < kRagdolls; ++doll) {
        // Turns indices within a doll into indices within the list: the second doll starts at 11,
        // so its limb with parent 3 gets 14.
        const int first = static_cast<int>(parts.size());
        for (const auto& [place, parent] : skeleton) {
            parts.push_back(
                {Vec3(place, 0) + Vec3(4 * doll, 1, 0), random.InsideSphere(), parent < 0 ? -1 : first + parent});
        }
    }
    for (int i = 0; i < kFragments; ++i) {
        const Vec3 away = random.InsideSphere();
        // Offset and velocity share a direction, so the cloud flies apart from a point at the
        // middle doll's x.
        Part& fragment = parts.emplace_back(Part{Vec3(4, 3, 0) + away * 2.0f, away * 5.0f});
        for (int corner = 0; corner < 12; ++corner) fragment.corners.push_back(random.InsideSphere() * 0.35f);
    }
    return parts;
}

template <class Step>
double SecondsOfSteps(Step step) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Whole frames, so the scene's upkeep and the contact reports are counted too.
double SecondsInEngine(const std::vector<Part>& parts) {
    Engine engine;
    // Makes a frame last one physics step, so that `kSteps` frames match `kSteps` steps of the
    // bare world.
    Time::SetScale(Time::PhysicsStep() / Time::kFrame);
    SceneObject::Create("Floor")->Add<BoxCollider>([](BoxCollider& floor) {
        floor.SetSize(kFloorSize);
        // The floor is 2 thick, so a centre 1 below the origin puts its top at height 0.
        floor.SetCentre(-kUp);
    });
    std::vector<Ref<SceneObject>> objects;
    for (const Part& part : parts) {
        // `objects` runs parallel to `parts`, which lets the parent be looked up by index.
        const auto object =
            objects.emplace_back(SceneObject::Create("Part", part.parent < 0 ? nullptr : objects[part.parent]));
        object->SetPosition(part.position);
        object->Add<RigidBody>()->SetVelocity(part.velocity);
        if (!part.corners.empty()) {
            object->SetLayer(kFragmentLayer);
            object->Add<HullCollider>()->SetPoints(part.corners);
            continue;
        }
        object->SetLayer(LayerByName("Enermy"));
        const auto capsule = object->Add<CapsuleCollider>();
        capsule->SetRadius(kLimbRadius);
        capsule->SetHeight(kLimbLength);
        // Lowers the capsule by half its length, 0.275, so that the limb hangs from its position.
        capsule->SetCentre(-kUp * kLimbLength / 2.0f);
        if (part.parent >= 0) object->Add<RagdollJoint>();
    }
    return SecondsOfSteps([&] { engine.RunFrame(); });
}

/// Bullet's own world with its default settings. As in the game, limbs and fragments meet only the floor.
double SecondsInBareBullet(const std::vector<Part>& parts) {
    // Bullet keeps raw pointers to shapes, bodies and joints. These lists are declared before the
    // world, and so are destroyed after it.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity({0, -9.81f, 0});

    const auto add = [&](std::unique_ptr<btCollisionShape> shape, float mass, Vec3 centre) -> btRigidBody& {
        btVector3 inertia;
        shape->calculateLocalInertia(mass, inertia);
        btRigidBody& body = *bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, shape.get(), inertia));
        shapes.push_back(std::move(shape));
        body.setCenterOfMassTransform(ToBullet(Pose{centre}));
        // Bullet tests a pair only if each group is in the other's mask. Moving parts are group 1
        // with mask 2 and the floor is the reverse, so two limbs give 1 & 2 = 0 and are skipped.
        world.addRigidBody(&body, mass > 0 ? 1 : 2, mass > 0 ? 2 : 1);
        return body;
    };
    for (const Part& part : parts) {
        if (!part.corners.empty()) {
            auto hull = std::make_unique<btConvexHullShape>();
            for (const Vec3& corner : part.corners) hull->addPoint(ToBullet(corner));
            add(std::move(hull), 1, part.position).setLinearVelocity(ToBullet(part.velocity));
            continue;
        }
        // Bullet's capsule height excludes the round ends: 0.55 - 2 * 0.17 leaves 0.21.
        btRigidBody& limb = add(std::make_unique<btCapsuleShape>(kLimbRadius, kLimbLength - 2 * kLimbRadius), 1,
                                part.position - kUp * kLimbLength / 2.0f);
        limb.setLinearVelocity(ToBullet(part.velocity));
        if (part.parent < 0) continue;
        // Each part adds one body in order, so a part's index is also its body's index.
        btRigidBody& parent = *bodies[part.parent];
        const btTransform pivot = ToBullet(Pose{part.position});
        // The same pivot, the limb's upper end, is expressed in the frame of each body. The linear
        // limits keep their default of zero, which holds the two together there.
        auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(
            parent, limb, parent.getWorldTransform().inverseTimes(pivot), limb.getWorldTransform().inverseTimes(pivot));
        const btVector3 limit = ToBullet(glm::radians(Vec3(45, 20, 45)));
        joint->setAngularLowerLimit(-limit);
        joint->setAngularUpperLimit(limit);
        world.addConstraint(joints.emplace_back(std::move(joint)).get());
    }
    // Added last, so that it doesn't shift the indices used for parents. Bullet takes half
    // extents, and zero mass makes the body static.
    add(std::make_unique<btBoxShape>(ToBullet(kFloorSize / 2.0f)), 0, -kUp);
    // With zero substeps Bullet takes one step of the given length instead of dividing time into
    // its own fixed steps.
    return SecondsOfSteps([&] { world.stepSimulation(0.02f, 0); });
}

/// The two take turns, so whatever else the machine is doing slows both alike.
void RagdollsAndFragments(benchmark::State& state) {
    const std::vector<Part> parts = MakeParts();
    double engine = 0;
    double bare = 0;
    for ([[maybe_unused]] auto round : state) {
        engine += SecondsInEngine(parts);
        bare += SecondsInBareBullet(parts);
    }
    // The sums are in seconds over all rounds: 0.2 s for one round of 100 steps is 2 ms a step. A
    // ratio above 1 means that the engine is slower.
    const double steps = static_cast<double>(state.iterations()) * kSteps;
    state.counters["engine_ms_a_step"] = 1000 * engine / steps;
    state.counters["bare_ms_a_step"] = 1000 * bare / steps;
    state.counters["ratio"] = engine / bare;
}

BENCHMARK(RagdollsAndFragments)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
