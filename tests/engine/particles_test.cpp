/*
 * Plays particle systems and checks when they end, what they hit and where their particles are. A
 * witness component on the effect or on its target records the notices, while Drawn collects the
 * live particles in a draw list, so nothing has to be rendered. Most timings are sums of the
 * delay, duration and lifetime given in the scene text.
 */
#include <set>

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/visual/draw_list.h"
#include "support/engine_test.h"

namespace {

class ParticleWitness final : public Component {
public:
    void ParticlesStopped() override { ++stops; }
    // Many particles strike the same object, so a set of names is kept and not a count.
    void ParticleHit(Ref<SceneObject> other) override { hits.insert(other->Name()); }

    int stops = 0;
    std::set<std::string> hits;
};

// Registering the component lets scene text add it by name, as the tests below do.
REGISTER_COMPONENT(ParticleWitness)

using ParticlesTest = EngineTest;
using Words = std::set<std::string>;

DrawList Drawn(Ref<SceneObject> effect) {
    DrawList list;
    for (const Ref<ParticleSystem> system : effect->GetAllInChildren<ParticleSystem>()) system->Draw(list);
    return list;
}

TEST_F(ParticlesTest, TheStopNoticeComesOnceWhenTheLastParticleIsGone) {
    // The last column is the moment when the last particle dies: 1 + 0.5 for the steady stream,
    // 0.5 + 1 for the delayed burst, and 0.5 + 0.7 for the loop, which is stopped half a second in
    // and would otherwise go on.
    const struct {
        const char* system;
        bool stop;
        float seconds;
    } cases[] = {
        {"{rate: 60, duration: 1, lifetime: 0.5}", false, 1.5f},
        {"{burst: 3, duration: 0, delay: 0.5, lifetime: 1}", false, 1.5f},
        {"{rate: 60, loop: true, duration: 0.2, lifetime: 0.7}", true, 1.2f},
    };
    for (const auto& test : cases) {
        const Ref<SceneObject> pour = Place(fmt::format("{{ParticleWitness: {{}}, ParticleSystem: {}}}", test.system));
        RunSeconds(0.5f);
        if (test.stop) pour->Get<ParticleSystem>()->Stop();
        // Half a second has passed, so this ends 0.1 s before the expected moment and the next run
        // ends 0.1 s after it. For 1.5 the checks fall at 1.4 and 1.6.
        RunSeconds(test.seconds - 0.6f);
        EXPECT_EQ(pour->Get<ParticleWitness>()->stops, 0) << test.system;
        RunSeconds(0.2f);
        EXPECT_EQ(pour->Get<ParticleWitness>()->stops, 1) << test.system;
        RunSeconds(1);
        EXPECT_EQ(pour->Get<ParticleWitness>()->stops, 1) << test.system;
    }
}

TEST_F(ParticlesTest, AStreamHitsTheFirstSolidInItsWayAndBothSidesHear) {
    // From top to bottom the stream meets a trigger that must not stop it, the bucket, the zone
    // and the tank.
    Place(R"(
objects:
  - {name: Tap, use: water_stream, at: [0, 6], lifetime: 2, hits: all, zone: Zone, ParticleWitness: {}}
  - {name: Sensor, at: [0, 5], BoxCollider: {trigger: true}}
  - {name: Bucket, at: [0, 3], BoxCollider: {size: [4, 0.1, 4]}, ParticleWitness: {}}
  - {name: Zone, at: [0, 1], BoxCollider: {size: [4, 0.01, 4], trigger: true}}
  - {name: Tank, BoxCollider: {size: [4, 0.1, 4]}})");
    const Ref<ParticleWitness> tap = Find<ParticleWitness>("Tap");
    bool entered = false;
    tap->Listen(Find<ParticleSystem>("Tap")->ZoneEntered, [&] { entered = true; });

    RunSeconds(1.5f);
    EXPECT_EQ(tap->hits, Words{"Bucket"});
    EXPECT_TRUE(Find<ParticleWitness>("Bucket")->hits.contains("Tap"));
    // The zone lies below the bucket, so no particle may reach it while the bucket is in the way.
    EXPECT_FALSE(entered);
    Hide(Find("Bucket"));
    RunSeconds(1);
    // The set keeps the bucket from before; the tank is new, reached through the zone.
    EXPECT_EQ(tap->hits, (Words{"Bucket", "Tank"}));
    EXPECT_TRUE(entered);
}

TEST_F(ParticlesTest, BloodLeavesFromWhereItIsPutAfterPlacingAndAlongItsForwardAxis) {
    const Ref<SceneObject> blood = Resources::LoadTemplate("blood_spurt").Place();
    blood->SetPosition({20, 0, 0});
    // Turning by -90 degrees about x points the forward axis straight up, so the middle of the
    // drops is expected above the new position.
    blood->SetAngles({-90, 0, 0});
    RunSeconds(0.2f);
    const DrawList list = Drawn(blood);
    ASSERT_FALSE(list.solids.empty());
    Vec3 middle{};
    for (const auto& solid : list.solids) middle += Vec3(solid.matrix[3]) / static_cast<float>(list.solids.size());
    EXPECT_TRUE(Near(middle, {20, 0.7f, 0}, 0.4f));
    EXPECT_TRUE(RunUntil([&] { return !blood; }));
}

TEST_F(ParticlesTest, EveryEffectShowsSomethingAndLeavesTheGamesNumbersAlone) {
    Random::Seed(7);
    // Notes the first number that seed 7 gives. After seeding again, the effects must leave the
    // generator untouched, or the number drawn at the end differs.
    const float expected = Random::Range(0.0f, 1.0f);
    Random::Seed(7);
    for (const std::string& path : Resources::List("effects")) {
        const Ref<SceneObject> effect = Resources::LoadTemplate(path).Place();
        RunFrames(5);
        // Both sides are truth values: the projectile must draw nothing and every other effect
        // must draw something.
        EXPECT_EQ(Drawn(effect).solids.empty(), path == "effects/projectile") << path;
    }
    EXPECT_EQ(Random::Range(0.0f, 1.0f), expected);
}

TEST_F(ParticlesTest, TheSharedExplosionThrowsABodyFreedLateUnlessItIsDisarmed) {
    for (const bool armed : {true, false}) {
        // The limb starts kinematic, so the blast cannot move it until it is freed 0.1 s later,
        // while the blast's collider is still on.
        const Ref<SceneObject> limb =
            Place("{at: [1, 0], layer: 9, RigidBody: {kinematic: true, gravity: false}, SphereCollider: {}}");
        const Ref<SceneObject> blast = Resources::LoadTemplate("Prefab/ExplosiveEffect").Place();
        EXPECT_EQ(blast->Layer(), 11);
        // Moving the blast from layer 11 to 15 is what disarms it; its collider keeps the same
        // timing in both rounds.
        if (!armed) blast->SetLayer(15);
        RunSeconds(0.1f);
        limb->Get<RigidBody>()->SetKinematic(false);
        RunSeconds(0.15f);
        // This is 0.25 s after placing and the next check 0.35 s, so the collider must go off
        // between the two.
        EXPECT_TRUE(blast->Get<SphereCollider>()->IsEnabled());
        RunSeconds(0.1f);
        EXPECT_FALSE(blast->Get<SphereCollider>()->IsEnabled());
        EXPECT_NEAR(glm::length(limb->Get<RigidBody>()->Velocity()), armed ? 4.4f : 0, 0.1f);
        Reload();
    }
    const Ref<SceneObject> harmless = Resources::LoadTemplate("Prefab/ExplosiveEffect_NoCollider").Place();
    EXPECT_FALSE(harmless->Get<SphereCollider>()->IsEnabled());
    EXPECT_TRUE(RunUntil([&] { return !harmless; }, 11));
}

}  // namespace
