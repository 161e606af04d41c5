#include <cstdlib>

#include "engine/base/random.h"
#include "engine/rope/rope_line.h"
#include "physics_fixture.h"

namespace {

class DeterminismTest : public PhysicsTest {
protected:
    /// A heap, a wrecking ball, a ragdoll and debris, all thrown about by the seed.
    uint64_t Play(uint64_t seed) {
        Random::Seed(seed);
        PlaceOnFloor(Figure("Man", {2, 0, 0}) + R"(
- {repeat: 12, at: [$i % 3 * 1.1, 4 + $i * 0.6], RigidBody: {}, BoxCollider: {}}
- {repeat: 12, at: [$i * 0.3, 3, 1], layer: Fragment, RigidBody: {}, CylinderCollider: {radius: 0.2}}
- {name: Ball, at: [-6, 8], RigidBody: {mass: 20}, SphereCollider: {radius: 1}}
- {name: Line, use: rope, at: [0, 9], to: Ball})");
        Fell(Find("Man"), {});
        for (const Ref<RigidBody> body : Scenes::FindAll<RigidBody>()) body->SetVelocity(Random::InsideSphere());
        RunSeconds(1.5f);
        Find<RopeLine>("Line")->Tear(Random::Range(1, 9));
        RunSeconds(1.5f);
        return Physics::StateHash();
    }
};

TEST_F(DeterminismTest, AReloadAndTheSameSeedGiveTheSameState) {
    Reload();
    const uint64_t first = Play(7);
    Reload();
    EXPECT_NE(Play(8), first);
    RunFrames(1);
    Reload();
    EXPECT_EQ(Play(7), first);
}

TEST_F(DeterminismTest, AnotherProcessGivesTheSameState) {
    // In this style the child is the program started afresh, at other addresses, and it runs this test from the top.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr const char* kVariable = "QUENDRIX_STATE_OF_FIRST_PROCESS";
    const std::string state = std::to_string(Play(7));
    setenv(kVariable, state.c_str(), 0);
    EXPECT_EXIT(std::_Exit(state == std::getenv(kVariable) ? 0 : 1), testing::ExitedWithCode(0), "");
    unsetenv(kVariable);
}

}  // namespace
