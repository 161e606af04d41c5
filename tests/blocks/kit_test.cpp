#include <fmt/core.h>

#include "blocks/switches/switch_object.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/visual/mesh_renderer.h"
#include "support/engine_test.h"

namespace {

using KitTest = EngineTest;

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
                for (const auto& renderer : piece->GetAllInChildren<MeshRenderer>(Search::All)) renderer->WorldBounds();
            }
            RunFrames(3);
            Reload();
            EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
        }
    }
}

TEST_F(KitTest, ASmallShootablePropHasAWideTapAreaThatTouchesNothing) {
    Place(R"(objects:
      - {name: Apple, use: apple, shoot: true, kills: true}
      - {use: kill_zone, at: [0, 0, -5], size: 4}
      - {name: Ball, use: ball, radius: 0.2, at: [0.8, 2], body: dynamic})");

    EXPECT_EQ(ShotAt(-0.9f, -0.9f), Find("Apple"));
    EXPECT_FALSE(ShotAt(-1.1f, 0));
    EXPECT_TRUE(Find<SwitchObject>("Apple"));
    EXPECT_EQ(Find("Apple")->Layer(), LayerByName("Hurt"));
    EXPECT_TRUE(RunUntil([] { return Find("Ball")->Position().y < -3; }, 1.2f));
    EXPECT_FLOAT_EQ(Find("Ball")->Position().x, 0.8f);
}

TEST_F(KitTest, APoppedBalloonIsGoneAndSwallowsNoShot) {
    Place("{name: Balloon, use: balloon}");
    RunSeconds(1);
    EXPECT_EQ(ShotAt(0, 0), Find("Balloon"));

    Find<Animator>("Balloon")->SetEnabled(true);
    RunSeconds(0.5f);
    EXPECT_FALSE(ShotAt(0, 0));
    EXPECT_FALSE(Find("Balloon")->GetInChildren<MeshRenderer>());
}

TEST_F(KitTest, ShotMechanismsMoveByThemselves) {
    for (const auto& [piece, part] :
         {std::pair{"lever", "Handle"}, {"valve", "Wheel"}, {"button", "Cap"}, {"door", "Leaf"}}) {
        SCOPED_TRACE(piece);
        const Ref<SceneObject> placed = Place(fmt::format("use: {}", piece));
        const auto corner = [moving = Find(part)] { return moving->Position() + moving->Rotation() * Vec3(1); };
        const Vec3 before = corner();
        RunSeconds(0.2f);
        EXPECT_TRUE(Near(corner(), before));

        placed->GetInChildren<SwitchObject>()->TriggerSwitch();
        RunSeconds(0.2f);
        EXPECT_FALSE(Near(corner(), before, 0.1f));
        Reload();
    }
}

}  // namespace
