/*
 * Places ready-made pieces one at a time, without a stage's rules, and checks their meshes, tap
 * areas and own movements. Shots are rays cast along z, so a test picks the spot by x and y alone.
 * Loops over several pieces call Reload after each one, which clears the scene before the next is
 * placed.
 */
#include <fmt/core.h>

#include <set>

#include "blocks/switches/switch_object.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/visual/line_renderer.h"
#include "engine/visual/mesh_renderer.h"
#include "support/engine_test.h"

namespace {

using KitTest = EngineTest;

/// The lowest and highest points that its models draw, in the world.
std::pair<float, float> DrawnHeights(Ref<SceneObject> piece) {
    // Start values that a real height will replace at once. A piece that draws nothing returns
    // them as they are, with the lowest above the highest.
    float lowest = 1e9f, highest = -1e9f;
    for (const auto& renderer : piece->GetAllInChildren<MeshRenderer>()) {
        const Mat4 matrix = renderer->Object()->WorldMatrix();
        for (const MeshVertex& vertex : renderer->GetModel().GetMesh().vertices) {
            const float y = (matrix * Vec4(vertex.position, 1)).y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    }
    return {lowest, highest};
}

// Casts a ray from z -20 straight into the scene and gives the first object struck. A miss gives
// an empty reference, which tests as false.
Ref<SceneObject> ShotAt(float x, float y) {
    const std::optional<RayHit> hit = Physics::CastShot({{x, y, -20}, {0, 0, 1}});
    return hit ? hit->object : Ref<SceneObject>();
}

TEST_F(KitTest, EveryPiecePlacesBuildsItsMeshesAndRunsWithoutAnError) {
    for (const char* folder : {"kit", "characters", "effects"}) {
        const std::vector<std::string> paths = Resources::List(folder);
        EXPECT_FALSE(paths.empty()) << folder;
        for (const std::string& path : paths) {
            SCOPED_TRACE(path);
            // By its bare name, as stages do, which also finds two pieces of one name.
            if (const Ref<SceneObject> piece = Place(fmt::format("use: {}", path.substr(path.rfind('/') + 1)))) {
                // The bounds are thrown away. Asking for them makes a renderer work out its mesh,
                // and Search::All takes in the parts that a plain search leaves out.
                for (const auto& renderer : piece->GetAllInChildren<MeshRenderer>(Search::All)) renderer->WorldBounds();
            }
            RunFrames(3);
            Reload();
            // Read after Reload, so that an error raised while the piece is torn down counts too,
            // and under its own path.
            EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
        }
    }
}

TEST_F(KitTest, ASmallShootablePropHasAWideTapAreaThatTouchesNothing) {
    Place(R"(objects:
      - {name: Apple, use: apple, shoot: true, kills: true}
      - {use: kill_zone, at: [0, 0, -5], size: 4}
      - {name: Ball, use: ball, radius: 0.2, at: [0.8, 2], body: dynamic})");

    // The tap area is a square that reaches about 1 to each side. This corner lies 1.27 from the
    // middle, where a circle of radius 1 would miss. The kill zone at z -5 stands in the ray's way
    // and must let it pass.
    EXPECT_EQ(ShotAt(-0.9f, -0.9f), Find("Apple"));
    EXPECT_FALSE(ShotAt(-1.1f, 0));
    EXPECT_TRUE(Find<SwitchObject>("Apple"));
    EXPECT_EQ(Find("Apple")->Layer(), LayerByName("Hurt"));
    // The ball spans x 0.6 to 1 and so falls through the tap area. A touch would hold it up or
    // push it off x 0.8.
    EXPECT_TRUE(RunUntil([] { return Find("Ball")->Position().y < -3; }, 1.2f));
    EXPECT_FLOAT_EQ(Find("Ball")->Position().x, 0.8f);
}

// The drawn points must count as hits and the one beyond must not. For the bomb of radius 1, a
// shot at height 1.4 is clear of the ball but still on something drawn, while 2.3 is over the top
// of everything.
TEST_F(KitTest, AShotOnWhatAShootablePieceDrawsBeyondItsShapeCounts) {
    struct Case {
        const char* piece;
        std::vector<Vec2> drawn;
        Vec2 beyond;
    };
    for (const Case& shot : {Case{"use: bomb, radius: 1", {{0, 0.9f}, {0, 1.4f}, {0.5f, 1.7f}, {0, -0.9f}}, {0, 2.3f}},
                             Case{"use: tree", {{-2.2f, 4.5f}, {2.2f, 4}, {0, 5.9f}, {0, 1}}, {3, 4.5f}},
                             Case{"use: torch", {{0, 3.4f}, {0, 1}}, {0, 4.3f}}}) {
        SCOPED_TRACE(shot.piece);
        Place(fmt::format("{{name: Piece, {}, shoot: true}}", shot.piece));
        for (const Vec2 point : shot.drawn) {
            EXPECT_EQ(ShotAt(point.x, point.y), Find("Piece")) << point.x << ", " << point.y;
        }
        EXPECT_FALSE(ShotAt(shot.beyond.x, shot.beyond.y));
        // Without this the last piece would still stand there and could catch the next one's
        // shots.
        Reload();
    }
}

TEST_F(KitTest, APoppedBalloonIsGoneAndSwallowsNoShot) {
    Place("{name: Balloon, use: balloon}");
    RunSeconds(1);
    // After a second it is still whole, so it does not pop until its animator is switched on.
    EXPECT_EQ(ShotAt(0, 0), Find("Balloon"));

    Find<Animator>("Balloon")->SetEnabled(true);
    RunSeconds(0.5f);
    EXPECT_FALSE(ShotAt(0, 0));
    EXPECT_FALSE(Find("Balloon")->GetInChildren<MeshRenderer>());
}

// Eight trees are placed alike and must not all fall the same way. If both sides are equally
// likely, the chance of that is 1 in 128.
TEST_F(KitTest, AFelledTreeTipsOverTheEdgeOfItsFootAndRestsOnItsCrown) {
    std::set<bool> sides;
    for (int tree = 0; tree < 8; ++tree) {
        SCOPED_TRACE(tree);
        const Ref<SceneObject> placed = Place("{use: tree, at: [2, 0, 1], height: 9, scale: 0.8, falls: true}");
        RunFrames(1);
        placed->Get<SwitchObject>()->TriggerSwitch();
        RunSeconds(0.8f);
        const auto [lowest, highest] = DrawnHeights(placed);
        // Its crown touches the ground, tilted towards or away from the camera by up to 20 degrees.
        EXPECT_NEAR(lowest, 0, 0.4f);
        // Standing, the tree is 9 * 0.8 = 7.2 high. Lying, it must stay under 5.76.
        EXPECT_LT(highest, 9 * 0.8f * 0.8f);
        // Turned about the edge of its foot, the middle of the foot rises, and stays within the foot's width.
        const float footRadius = 9 * 0.8f * 0.65f / 6;
        const Vec3 foot = placed->Position();
        // The foot's radius comes to 7.2 * 0.65 / 6 = 0.78, so its middle must rise above 0.39 and
        // stay less than 1.56 from where the tree was planted.
        EXPECT_GT(foot.y, footRadius * 0.5f);
        EXPECT_LT(Distance(foot, {2, 0, 1}), footRadius * 2);
        // The tree's own up axis turned into the world. The sign of its x tells the side it fell
        // to.
        sides.insert((placed->Rotation() * Vec3(0, 1, 0)).x > 0);
        Reload();
    }
    EXPECT_EQ(sides.size(), 2u);
}

TEST_F(KitTest, AFallingAnimalLandsOnItsFeetAndNotOnWhatLiesUnderItsBelly) {
    for (const char* animal : {"dog", "cow", "elephant"}) {
        SCOPED_TRACE(animal);
        Place(fmt::format(R"(objects:
          - {{use: platform, size: [30, 0.6, 8]}}
          - {{name: Ball, use: ball, radius: 0.15, at: [0, 0.15], body: dynamic}}
          - {{name: Beast, use: {}, at: [0, 3], rotate: [0, 90, 0], solid: true, RigidBody: {{kinematic: false}}}})",
                          animal));
        RunSeconds(2);
        // The ball lies right under the belly. A body shaped as one solid block would come to rest
        // on it and stay above 0.
        EXPECT_NEAR(Find("Beast")->Position().y, 0, 0.05f);
        EXPECT_NEAR(Find("Ball")->Position().y, 0.15f, 0.05f);
        Reload();
    }
}

TEST_F(KitTest, AWireFollowsBothEndsAndGoesWithEither) {
    Place(R"(objects:
      - {name: Drum, at: [-3, 5]}
      - {name: Cart, at: [2, 1]}
      - {name: Cable, use: wire, from: Drum, to: Cart, toOffset: [0, 0.5, 0]})");
    const Ref<LineRenderer> line = Find<LineRenderer>("Cable");
    Find("Cart")->SetPosition({6, 1, 0});
    RunFrames(1);
    // An assertion, because the lines below read the first strand.
    ASSERT_EQ(line->Strands().size(), 1u);
    EXPECT_TRUE(Near(line->Strands()[0].front(), {-3, 5, 0}));
    // The cart's new place with the offset added: 1 + 0.5 = 1.5. The drum's end must not have
    // moved.
    EXPECT_TRUE(Near(line->Strands()[0].back(), {6, 1.5f, 0}));

    Hide(Find("Cart"));
    RunFrames(1);
    EXPECT_TRUE(line->Strands().empty());
}

TEST_F(KitTest, ShotMechanismsMoveByThemselves) {
    for (const auto& [piece, part] :
         {std::pair{"lever", "Handle"}, {"valve", "Wheel"}, {"button", "Cap"}, {"door", "Leaf"}}) {
        SCOPED_TRACE(piece);
        const Ref<SceneObject> placed = Place(fmt::format("use: {}", piece));
        // Follows a point away from the part's pivot, because a handle or wheel that only turns
        // keeps its position. The part is looked up once, when the lambda is made.
        const auto corner = [moving = Find(part)] { return moving->Position() + moving->Rotation() * Vec3(1); };
        const Vec3 before = corner();
        RunSeconds(0.2f);
        // At rest until the switch is thrown, so the later movement is the switch's doing.
        EXPECT_TRUE(Near(corner(), before));

        placed->GetInChildren<SwitchObject>()->TriggerSwitch();
        RunSeconds(0.2f);
        EXPECT_FALSE(Near(corner(), before, 0.1f));
        Reload();
    }
}

}  // namespace
