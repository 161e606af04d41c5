/*
 * Hangs loads from simulated ropes and checks how they stretch, swing, haul, tear and let go. The
 * tests place a rig from a YAML text, run the physics for a set time and compare positions with
 * worked-out ones. Objects are looked up by name when they are used, so the same helpers still
 * serve after a reload has replaced the whole scene.
 */
#include "engine/rope/rope_line.h"
#include "engine/tween/tween.h"
#include "engine/visual/line_renderer.h"
#include "physics_fixture.h"

namespace {

class RopeTest : public PhysicsTest {
protected:
    /// A crate whose top hangs 4 below a hook at y 10.
    Ref<SceneObject> HangCrate(float mass) {
        return PlaceOnFloor(fmt::format(R"(
- name: Rig
  objects:
  - {{name: Hook, at: [0, 10]}}
  - {{name: Line, use: rope, from: Hook, to: Crate}}
  - {{name: Crate, at: [0, 5], RigidBody: {{mass: {}}}, BoxCollider: {{centre: [0, 0.5]}}}})",
                                        mass));
    }
    static Ref<RopeLine> Line() { return Find<RopeLine>("Line"); }
    static const std::vector<LineRenderer::Strand>& Drawn() { return Find<LineRenderer>("Line")->Strands(); }
};

TEST_F(RopeTest, ASwingingLoadBarelyStretchesItsRopeAndFallsWhenItIsTorn) {
    HangCrate(100);
    EXPECT_FLOAT_EQ(Line()->RestLength(), 4);
    // On a radius of about 4 this speed needs 7 * 7 / 4 = 12.25 of acceleration beyond gravity's
    // 9.81 at the lowest point, so the rope carries more than twice the crate's weight.
    Body("Crate")->SetVelocity({7, 0, 0});
    float longest = 0;
    for (int frame = 0; frame < 400; ++frame) {
        RunFrames(1);
        longest = std::max(longest, Distance(Find("Crate")->PointToWorld(kUp), At("Hook")));
        ASSERT_TRUE(Near(Drawn().at(0).back(), Find("Crate")->DrawnMatrix() * Vec4(kUp, 1)));
    }
    EXPECT_LT(longest, 4 * 1.02f);

    Line()->Tear(3);
    RunSeconds(8);
    EXPECT_LT(At("Crate").y, 1.1f);
    ASSERT_EQ(Drawn().size(), 2u);
    EXPECT_TRUE(Near(Drawn()[0].back(), {0, 10 - 3 * Line()->Elements()[0].restLength, 0}, 0.05f));
    EXPECT_NEAR(Drawn()[1].front().y, 0.06f, 0.03f) << "the cut end lies on the floor";
}

TEST_F(RopeTest, EachWayOfFreeingALoadDropsIt) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"released", [] { Line()->Release(1); }},
        {"anchor untied", [] { Find<RopeAttachment>("Start")->SetEnabled(false); }},
        {"rope hidden", [] { Hide(Find("Line")); }},
        {"rope destroyed", [] { Destroy(Find("Line")); }},
        {"anchor hidden", [] { Hide(Find("Hook")); }},
        {"anchor destroyed", [] { Destroy(Find("Hook")); }},
        {"link destroyed", [] { DestroyComponent(Find<RopeLink>("Crate")); }},
        {"link flagged", [] { Find<RopeLink>("Crate")->SetIgnoresRopes(true); }},
    };
    for (const auto& [name, free] : ways) {
        SCOPED_TRACE(name);
        Reload();
        HangCrate(1);
        RunSeconds(2);
        // Without this check a crate that never hung would pass the test of the fall below.
        EXPECT_TRUE(Near(At("Crate"), {0, 5, 0}, 0.01f));
        free();
        RunSeconds(1.5f);
        EXPECT_NEAR(At("Crate").y, 0, 0.02f);
    }
}

TEST_F(RopeTest, AShortenedRopeHaulsItsLoadInAtABoundedSpeed) {
    // Heights are those of the crate's base, 1 below the rope's end: a scale of 0.7 gives 10 - 2.8
    // - 1 = 6.2. A scale of 0.03 would mean a length of 0.12, yet it ends at 8.8 like a rest
    // length of 0, so the rope stops shortening at 0.2. Raising the hook by 3 lifts the crate from
    // 5 to 8.
    const std::pair<std::function<void()>, float> cases[] = {
        {[] { Line()->SetLengthScale(0.7f); }, 6.2f},
        {[] { Line()->SetLengthScale(0.03f); }, 8.8f},
        {[] { Line()->SetRestLength(0); }, 8.8f},
        {[] { Line()->Tween().MoveY(Find("Hook"), 13, 2).Eased(Ease::InOutSine); }, 8},
    };
    for (const auto& [shorten, height] : cases) {
        Reload();
        HangCrate(50);
        shorten();
        for (int frame = 0; frame < 180; ++frame) {
            RunFrames(1);
            ASSERT_LT(glm::length(Body("Crate")->Velocity()), 4.01f);
            ASSERT_LT(At("Crate").y, height + 0.05f);
        }
        EXPECT_TRUE(Near(At("Crate"), {0, height, 0}, 0.02f));
    }
}

TEST_F(RopeTest, OverPulleysTheHeavierLoadLiftsTheLighter) {
    PlaceOnFloor(R"(
- {name: Left, at: [-2, 10]}
- {name: Right, at: [2, 10]}
- {name: Heavy, at: [-2, 3.5], RigidBody: {mass: 3}, BoxCollider: {}}
- {name: Light, at: [2, 0.5], RigidBody: {}, BoxCollider: {}}
- {name: Line, use: rope, from: Heavy, pulleys: [Left, Right], to: Light})");
    RunSeconds(0.5f);
    // The difference of the weights pulls on both masses together, so the speed after half a
    // second is 0.5 * 9.81 * 2 / 4, about 2.45.
    EXPECT_NEAR(Body("Light")->Velocity().y, 0.5f * 9.81f * (3 - 1) / (3 + 1), 0.1f);
    RunSeconds(6);
    // Heavy drops 3 until its box rests on the floor with its centre at 0.5, so Light rises from
    // 0.5 to 3.5.
    EXPECT_TRUE(Near(At("Light"), {2, 3.5f, 0}, 0.05f));
    EXPECT_TRUE(Near(Line()->ParticlePosition(*Line()->NearestElement(At("Right")) + 1), At("Right")));
}

TEST_F(RopeTest, AFreedRopeRunsOutOverItsPulleysAndThenFalls) {
    PlaceOnFloor(R"(
- {name: Left, at: [-2, 20]}
- {name: Right, at: [2, 20]}
- {name: Gone, at: [-2, 18], RigidBody: {}, BoxCollider: {}}
- {name: Load, at: [2, 16], RigidBody: {}, BoxCollider: {}}
- {name: Line, use: rope, from: Gone, pulleys: [Left, Right], to: Load})");
    RunSeconds(0.5f);
    Line()->Release(0);
    RunSeconds(0.9f);
    EXPECT_TRUE(Line()->NearestElement(At("Right"), 0.3f));
    // Even in free fall Load drops only about 3.97 in 0.9 seconds, and 2 of that pulls the tail up
    // to Left, so the tail is past Left but short of Right.
    EXPECT_GT(Line()->ParticlePosition(0).x, -1.5f);
    RunSeconds(8);
    EXPECT_LT(Line()->ParticlePosition(0).y, 1.5f);
}

TEST_F(RopeTest, ATearFreesOnlyWhatHangsBeyondIt) {
    PlaceOnFloor(R"(
- {name: Upper, at: [0, 7], RigidBody: {}, SphereCollider: {}}
- {name: Lower, at: [0, 3], RigidBody: {mass: 100}, SphereCollider: {}}
- {name: Line, use: rope, at: [0, 10], ties: Upper, to: Lower})");
    RunSeconds(2);
    EXPECT_NEAR(At("Lower").y, 3, 0.05f);
    Line()->Tear(*Line()->NearestElement({0, 5, 0}));
    RunSeconds(2);
    EXPECT_NEAR(At("Upper").y, 7, 0.05f);
    EXPECT_NEAR(At("Lower").y, 0.5f, 0.05f);
    // This attachment is the tie, and one second of falling takes Upper down about 4.9, from 7 to
    // near 2.1.
    Line()->Release(2);
    RunSeconds(1);
    EXPECT_LT(At("Upper").y, 3);
}

TEST_F(RopeTest, ACopyHoldsItsOwnLoad) {
    const Ref<SceneObject> root = HangCrate(5);
    RunSeconds(0.5f);
    const Ref<SceneObject> copy = Copy(Find("Rig"), root);
    copy->SetPosition({6, 0, 0});
    Line()->Tear(4);
    RunSeconds(2);
    EXPECT_NEAR(At("Crate").y, 0, 0.02f);
    EXPECT_TRUE(Near(copy->FindDescendant("Crate")->Position(), {6, 5, 0}, 0.02f));
    // Children that the rope makes for itself, such as Start and Tap, must not be doubled in the
    // copy.
    EXPECT_EQ(copy->Subtree().size(), Find("Rig")->Subtree().size());
}

TEST_F(RopeTest, TheTapAreaIsWideButYieldsToTheLoad) {
    HangCrate(1);
    RunFrames(2);
    const auto hit = [](auto cast, float x, float y) {
        const std::optional<RayHit> found = cast(Ray{{x, y, -20}, kForward}, kEndlessRay, kRayLayers);
        return found ? found->object->Name() : "nothing";
    };
    EXPECT_EQ(hit(Physics::Raycast, 0.75f, 8), "Tap");
    EXPECT_EQ(hit(Physics::Raycast, 0.85f, 8), "nothing");
    // This point is within the tap area's width but also just inside the crate's top, and the
    // crate must win.
    EXPECT_EQ(hit(Physics::Raycast, 0, 5.9f), "Crate");
    EXPECT_EQ(hit(Physics::CastShot, 0, 8), "nothing");
    EXPECT_TRUE(Near(At("Tap"), {0, 8, 0}, 0.2f));
}

}  // namespace
