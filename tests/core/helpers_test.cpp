/*
 * Checks the small core helpers on objects made in an empty engine scene: delayed calls, the stack
 * of time scales, singletons, searches and setters on transforms, and list shuffles. Time scale is
 * shared by the whole engine, so a test that changes it has to set it back before it relies on
 * time passing. StepCounter and Lonely are minimal components that make the effects countable.
 */
#include <gmock/gmock.h>

#include "core/extension_component.h"
#include "core/extension_list.h"
#include "core/extension_transform.h"
#include "core/singleton.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

using CoreHelpersTest = EngineTest;

struct StepCounter : Component {
    void PhysicsStep() override { ++steps; }
    int steps = 0;
};

struct Lonely : Singleton<Lonely> {};

TEST_F(CoreHelpersTest, InvokeCountsPhysicsStepsRoundedUpAndDiesWithItsObject) {
    const struct {
        float seconds, timeScale;
        // A physics step is 0.02 seconds of game time, so 2 seconds are 100 steps at any time
        // scale, and 0.03 seconds are 1.5 steps, rounded up to 2. Zero and negative delays are
        // called before a step has passed, even at time scale 0.
        int steps;
    } cases[] = {{2, 1, 100}, {2, 0.5f, 100}, {0.5f, 3, 25}, {0.03f, 1, 2}, {0, 1, 0}, {-1, 0, 0}};
    for (const auto& [seconds, timeScale, steps] : cases) {
        Time::SetScale(timeScale);
        const Ref<StepCounter> counter = SceneObject::Create("Counter")->Add<StepCounter>();
        // The value -1 means not called, which keeps it apart from a call at step 0.
        int calledAt = -1;
        ExtensionComponent::Invoke(counter, seconds, [&] { calledAt = counter->steps; });
        RunSeconds(5);
        EXPECT_EQ(calledAt, steps) << seconds;
    }

    // The last case left the time scale at 0. Hiding the object before the 0.1 seconds are over is
    // enough to drop the call.
    Time::SetScale(1);
    ExtensionComponent::Invoke(Find<StepCounter>("Counter"), 0.1f, [] { ADD_FAILURE() << "outlived its object"; });
    Hide(Find("Counter"));
    RunSeconds(1);
}

TEST_F(CoreHelpersTest, TimeScalesPopInReverseAndAnEmptyStackOnlyWarns) {
    ExtensionComponent::PushTimeScale(nullptr, 0.5f);
    ExtensionComponent::PushTimeScale(nullptr, 0);
    // Each pop brings back the scale from before its push: 0.5, then 1. The third finds the stack
    // empty and leaves 1 as it is.
    for (const float restored : {0.5f, 1.0f, 1.0f}) {
        ExtensionComponent::PopTimeScale(nullptr);
        EXPECT_EQ(Time::Scale(), restored);
    }
    EXPECT_TRUE(Logged("No timeScale to pop"));
}

TEST_F(CoreHelpersTest, TheFirstSingletonHoldsUntilItsSceneGoes) {
    const Ref<Lonely> first = SceneObject::Create("First")->Add<Lonely>();
    SceneObject::Create("Second")->Add<Lonely>();
    EXPECT_EQ(Lonely::Instance(), first);
    EXPECT_THAT(TakeErrors(), ElementsAre("Got a second instance of the class Lonely"));

    // The reload takes away the scene with both objects, which frees the place for a new first
    // instance.
    Reload();
    EXPECT_FALSE(Lonely::Instance());
    const Ref<Lonely> next = SceneObject::Create("Next")->Add<Lonely>();
    EXPECT_EQ(Lonely::Instance(), next);
}

TEST_F(CoreHelpersTest, SearchesRunDepthFirstAndSettersKeepTheOtherAxes) {
    using namespace ExtensionTransform;
    const Ref<SceneObject> root = Place(R"(
name: Gear
at: [1, 2, 3]
rotate: 30
objects:
  - {name: Box, objects: [{name: GearA, objects: [{name: Gear}]}, {name: Lid}, {name: GearB, active: false}]}
  - {name: Gear}
)");
    // The search goes down through Box and GearA before it looks at the second child of the root,
    // so the deeper Gear is found first.
    EXPECT_EQ(FindChild(root, "Gear")->Parent(), Find("GearA"));
    // A name need not be equal to match, and inactive objects count. The search does not go on
    // below a match, so the Gear inside GearA is left out. The second function returns only the
    // matches that are siblings of the first.
    EXPECT_THAT(FindDeepChilds(root, "Gear"), ElementsAre(Find("GearA"), Find("GearB"), root->Child(1)));
    EXPECT_THAT(FindSameDeepChilds(root, "Gear"), ElementsAre(Find("GearA"), Find("GearB")));

    SetPosY(root, 5);
    AddLocalAngleZ(root, 90);
    EXPECT_TRUE(Near(root->Position(), {1, 5, 3}));
    EXPECT_TRUE(Near(root->LocalAngles(), {0, 0, 120}));
    LookAt2D(root, {4, 9, 0}, {0, 1});
    // From (1, 5) to (4, 9) is (3, 4), of length 5, which gives the direction (0.6, 0.8).
    EXPECT_TRUE(Near(root->Up(), {0.6f, 0.8f, 0}));
}

TEST_F(CoreHelpersTest, BothShufflesGiveEveryOrderAboutEquallyOften) {
    using List = std::vector<int>;
    for (const auto shuffle : {ExtensionList::Shuffle<List>, ExtensionList::Shuffle2<List>}) {
        std::map<List, int> counts;
        for (int draw = 0; draw < 6000; ++draw) {
            List list{1, 2, 3};
            shuffle(list);
            ++counts[list];
        }
        // The loop below sees only orders that were drawn, so this line is what catches a missing
        // one. With 6000 draws over 6 orders each is due 1000 times, with a standard deviation of
        // about 29.
        EXPECT_EQ(counts.size(), 6u);
        for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 100);
    }
}

}  // namespace
