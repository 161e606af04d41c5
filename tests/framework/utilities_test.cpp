/*
 * Exercises the shared helpers: singletons, data assets, weighted draws, texts and enums, the
 * object pool, paused bodies, touch gestures, layout and fades. Most tests place a small scene
 * from text, run frames or seconds and compare the outcome with figures worked out by hand. Where
 * a helper is meant to complain, TakeErrors gives the exact messages, so a repeated or additional
 * error fails the test too.
 */
#include <gmock/gmock.h>

#include "engine/device/input.h"
#include "engine/ui/ui_widget.h"
#include "engine/visual/camera.h"
#include "framework/layout/canvas_fader.h"
#include "framework/settings/cache_data.h"
#include "framework/settings/project_setting.h"
#include "framework/utility/enum_utility.h"
#include "framework/utility/physics_extentsion.h"
#include "framework/utility/probability_calclator.h"
#include "framework/utility/recycling_object_pool.h"
#include "framework/utility/string_extensions.h"
#include "framework/utility/touch_event_handler.h"
#include "framework/utility/vector_calculator.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

using UtilitiesTest = EngineTest;

struct Warden : SingletonComponent<Warden> {
    void Init() override { ++inits; }
    int inits = 0;
};

TEST_F(UtilitiesTest, AManagerIsFoundWhenActiveAndInitialisedOnce) {
    const Ref<SceneObject> object = Place("active: false");
    // The object is hidden, so this one is not found until Show. It keeps its place when the
    // second arrives, and the second is not initialised.
    const Ref<Warden> first = object->Add<Warden>();
    EXPECT_FALSE(Warden::Instance());
    Show(object);
    const Ref<Warden> second = SceneObject::Create("Second")->Add<Warden>();
    EXPECT_EQ(Warden::Instance(), first);
    EXPECT_EQ(std::pair(first->inits, second->inits), std::pair(1, 0));
    EXPECT_THAT(TakeErrors(), ElementsAre("Warden is duplicated"));
}

TEST_F(UtilitiesTest, MissingDataAssetsAreLoggedOnceAndGiveDefaults) {
    Resources::Provide("Data/CacheData", std::nullopt);
    Resources::Provide("Data/ProjectSetting", std::nullopt);
    // Two passes are needed to show that a missing asset is logged on the first read and not on
    // the next.
    for (int reads = 0; reads < 2; ++reads) {
        EXPECT_EQ(CacheData::Entity().StageNo, 1);
        EXPECT_EQ(ProjectSetting::Entity().LoadStageNo(), 6);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("Data/CacheData not found", "Data/ProjectSetting not found"));
}

TEST_F(UtilitiesTest, DrawsFollowTheirWeightsAndNeverGiveAWeightlessKey) {
    using Table = std::map<char, int>;
    std::map<char, int> counts;
    std::map<float, int> successes{{0, 0}, {0.5f, 0}, {12.5f, 0}, {100, 0}};
    for (int draw = 0; draw < 20'000; ++draw) {
        ++counts[*ProbabilityCalclator::DetermineFromDict(Table{{'a', 0}, {'b', 1}, {'c', 3}, {'d', 0}})];
        for (auto& [percent, count] : successes) count += ProbabilityCalclator::DetectFromPercent(percent);
    }
    EXPECT_EQ(counts.size(), 2u);
    // Key b holds 1 of the 4 parts of weight, so 20,000 draws give about 5,000.
    EXPECT_NEAR(counts['b'], 5000, 250);
    for (const auto& [percent, count] : successes) {
        // Out of 20,000 draws, percent x 200 succeed on average, and the margin is five standard
        // deviations. For 12.5 that is 2,500 give or take 234; for 0 and 100 the margin is zero,
        // so those must be exact.
        EXPECT_NEAR(count, percent * 200, 5 * std::sqrt(2 * percent * (100 - percent))) << percent;
    }

    for (const Table& table : {Table{}, Table{{'a', 0}}}) {
        EXPECT_FALSE(ProbabilityCalclator::DetermineFromDict(table));
        EXPECT_THAT(TakeErrors(), ElementsAre("抽選ができませんでした"));
    }
}

TEST_F(UtilitiesTest, TextsEnumsAndDirections) {
    // Overlapping matches count: aa is found twice and a three times, which makes 5.
    EXPECT_EQ(StringExtensions::CountOf("aaa", {"aa", "a", "b"}), 5);
    // A placeholder without an argument and a lone brace are left as they stand.
    EXPECT_EQ(StringExtensions::Format("{0} {1} {0}{", "x"), "x {1} x{");
    EXPECT_EQ(EnumUtility::GetTypeNum<GameType>(), 3);
    EXPECT_EQ(EnumUtility::KeyToType<GameType>("LevelSelect"), GameType::LevelSelect);
    EXPECT_FALSE(EnumUtility::ContainsKey<GameType>("mini"));
    EXPECT_THROW(EnumUtility::KeyToType<GameType>("3"), std::invalid_argument);
    EXPECT_TRUE(Near(VectorCalculator::GetDirection({1, 2, 3}, {1, 2, 3}), {0, 0, 0}));
}

TEST_F(UtilitiesTest, ThePoolReusesObjectsAndRefusesUnknownNames) {
    Resources::Provide("Prefab/Pebble", "{}");
    const auto pool = Place("RecyclingObjectPool: {originalDict: {Stone: Prefab/Pebble}}")->Get<RecyclingObjectPool>();
    const Ref<SceneObject> first = pool->Get("Stone");
    // The first object is still out, so a second request has to get another.
    EXPECT_NE(pool->Get("Stone"), first);
    pool->Release(first);
    EXPECT_FALSE(IsActive(first));
    EXPECT_EQ(pool->Get("Stone"), first);
    EXPECT_TRUE(IsActive(first));

    EXPECT_FALSE(pool->Get(""));
    EXPECT_FALSE(pool->Get("Log"));
    EXPECT_THAT(TakeErrors(), ElementsAre("名前がありません！", "Logはありません！"));
}

TEST_F(UtilitiesTest, APausedBodyHoldsStillAndGoesOnAsItWas) {
    const Ref<SceneObject> ball = Place("{SphereCollider: {}, RigidBody: {gravity: false, velocity: [2, 0, 0]}}");
    PhysicsBodyExtension::Pause(ball->Get<RigidBody>(), ball);
    RunSeconds(1);
    PhysicsBodyExtension::Resume(ball->Get<RigidBody>(), ball);
    RunSeconds(1);
    // At 2 units a second, one paused and one running second end at 2; without the pause it would
    // be 4.
    EXPECT_TRUE(Near(ball->Position(), {2, 0, 0}, 0.1f));
    EXPECT_FALSE(ball->Get<VelocityTmp>());
}

TEST_F(UtilitiesTest, ASecondFingerTurnsADragIntoAPinch) {
    Place("{Camera: {}, at: [0, 0, -10]}");
    Place("{UIRoot: {}, objects: [{name: Pad, UITouchArea: {size: 600}, TouchEventHandler: {}}]}");
    const Ref<TouchEventHandler> pad = TouchEventHandler::Instance();
    std::string heard;
    pad->Listen(pad->onBeginDrag, [&] { heard += "drag( "; });
    pad->Listen(pad->onDrag, [&](Vec2 delta) { heard += fmt::format("{} ", delta.x); });
    pad->Listen(pad->onEndDrag, [&] { heard += ") "; });
    pad->Listen(pad->onBeginPinch, [&] { heard += "pinch[ "; });
    pad->Listen(pad->onPinch, [&](float change) { heard += fmt::format("{} ", change); });
    pad->Listen(pad->onEndPinch, [&] { heard += "] "; });
    const auto moveTo = [&](float x) {
        Input::QueueMove({x, 600});
        RunFrames(1);
    };

    Input::QueuePress({300, 600});
    RunFrames(1);
    // The move that starts the drag reports no distance; the next one gives 315 - 310 = 5.
    moveTo(310);
    moveTo(315);
    // The fingers are 100 apart when the pinch starts and 125 on the next frame, which is heard as
    // a change of 25.
    for (const float x : {415.0f, 440.0f}) {
        Input::SetSecondFinger(Vec2(x, 600));
        RunFrames(1);
    }
    EXPECT_EQ(std::exchange(heard, ""), "drag( 5 ) pinch[ 25 ");
    Input::SetSecondFinger(std::nullopt);
    moveTo(322);
    // One more end of drag is heard before the end of the pinch, and the finger that stays starts
    // a new drag with 322 - 315 = 7.
    EXPECT_EQ(heard, ") ] drag( 7 ");
}

TEST_F(UtilitiesTest, AdjustersAndDeployersLayOutWhenCreated) {
    Screen::Resize(750, 1000);
    Place(R"(
objects:
  - {name: Moved, UIPositionAdjuster: {baseAspectRateType: iPhone5, baisisPos: [5, 7], moveDistance: [100, 0]}}
  - {name: Scaled, UIScaleAdjuster: {scalingValue: 2}}
  - {name: Zoomed, Camera: {}, CameraSizeAdjuster: {}}
  - {GridDeployer: {limit: 3, nextSpace: -2}, objects: [{repeat: 7, name: "Cell${i}"}]}
  - {at: [10, 0], CircleDeployer: {radius: 2}, objects: [{repeat: [B, A, D, C], name: $item}]}
)");
    // Seven cells in rows of three stand at heights 2, 0 and -2, so Cell6 starts the last row. The
    // circle goes by name and not by the listed order: A is at the top and B a quarter turn
    // clockwise.
    const std::pair<const char*, Vec3> places[] = {
        {"Moved", {38.125f, 7, 0}}, {"Cell1", {0, 2, 0}}, {"Cell6", {-1, -2, 0}}, {"A", {10, 2, 0}}, {"B", {12, 0, 0}}};
    for (const auto& [name, place] : places) EXPECT_TRUE(Near(Find(name)->Position(), place)) << name;
    EXPECT_TRUE(Near(Find("Scaled")->LocalScale(), Vec3{1.25f}));
    EXPECT_NEAR(Find<Camera>("Zoomed")->OrthographicSize(), 4.507f, 0.001f);
}

TEST_F(UtilitiesTest, AFadeRunsOnRealTimeAndMayStartTheNext) {
    const Ref<SceneObject> panel = Place("UIPanel: {}");
    Time::SetScale(0);
    // The callback starts the second fade when the first ends at 0.5 seconds. At 1.25 seconds it
    // has run for 0.75 of its one second, so alpha, which fell in the first fade, is back up to
    // 0.75.
    CanvasFader::Begin(panel, true, 0.5f, true, [panel] { CanvasFader::Begin(panel, false, 1); });
    RunSeconds(0.25f);
    EXPECT_NEAR(panel->Get<UIWidget>()->Alpha(), 0.5f, 0.03f);
    RunSeconds(1);
    EXPECT_NEAR(panel->Get<UIWidget>()->Alpha(), 0.75f, 0.03f);
}

}  // namespace
