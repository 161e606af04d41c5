/*
 * Boots the whole game on a test host and follows it through loading, the first tap, shooting,
 * winning or losing, and the reload into the same or the next stage. ProvideStage sets the
 * template for a saved position before Boot, BootStage or PlayStage loads it. A reload replaces
 * the GameManager, so tests keep a reference to the old one and wait with RunUntilReloaded before
 * they look at the new scene.
 */
#include <gmock/gmock.h>

#include "blocks/switches/switch_object.h"
#include "core/game.h"
#include "core/tap_to_start.h"
#include "engine/device/input.h"
#include "engine/visual/camera.h"
#include "framework/main_manager.h"
#include "framework/navigation/scene_navigator.h"
#include "support/game_test.h"

using testing::ElementsAre;

namespace {

// Handle spans z -1 to 1, and the repeated boxes stand in front of it at z -2, one for each listed
// layer, so a shot at Handle has to pass them all. Only Cracked is named in DestroyObjects;
// Uncracked is there for comparison.
constexpr char kRange[] = R"(
frame: {centre: [0, 5], width: 14}
Stage: {DestroyObjects: Cracked}
objects:
  - name: Lever
    SwitchObject: {activeTime: 9}
    objects:
      - {name: Handle, at: [0, 5, 0], BoxCollider: {size: 2}}
  - {name: Cracked, use: block, at: [-4, 4, 0]}
  - {name: Uncracked, use: block, at: [4, 4, 0]}
  - {name: Sky, at: [0, 9, 0]}
  - repeat: [2, 5, 8, 9, 15, 18]
    layer: $item
    at: [0, 5, -2]
    BoxCollider: {size: [2, 4, 0.2]}
)";

// Doubled braces are literal for fmt::format: Named("Fourth") gives {Stage: {}, objects: [{name:
// Fourth}]}.
std::string Named(std::string_view name) {
    return fmt::format("{{Stage: {{}}, objects: [{{name: {}}}]}}", name);
}

class GameFlowTest : public GameTest {
protected:
    /// What the event is raised with from now on.
    template <class T>
    std::shared_ptr<std::vector<T>> Record(Event<T>& event) {
        // The list is shared between the caller and the listener, so the listener can still write
        // to it after Record has returned.
        const auto heard = std::make_shared<std::vector<T>>();
        MainManager::Instance()->Listen(event, [heard](T value) { heard->push_back(value); });
        return heard;
    }

    // The old manager has to be taken before the reload, as Manager() gives another object
    // afterwards. A failed ASSERT_TRUE leaves only this helper, and the calling test goes on.
    void Retry() {
        const Ref<GameManager> old = Manager();
        old->Retry();
        ASSERT_TRUE(RunUntilReloaded(old));
    }
};

TEST_F(GameFlowTest, TheSavedPositionsTemplateIsLoadedUnderTheManager) {
    ProvideStage(4, Named("Fourth"));
    Boot(4);
    EXPECT_TRUE(Find("Fourth")->IsWithin(Manager()));
    EXPECT_EQ(State(), EGameState::RACE);
    // This stage came from an ordinary load. The flag is true only in the later test that reloads
    // after a win has preloaded the next stage.
    EXPECT_FALSE(Manager()->IsInitDirectly);
    EXPECT_FALSE(IsActive(Find("Loading")));
    EXPECT_EQ(PlayingCount("BGM"), 1);
}

TEST_F(GameFlowTest, AMissingOrFaultyTemplateLeavesAnEmptyStage) {
    ProvideStage(4, std::nullopt);
    Boot(4);
    // The number in a template's name is not the position: position 4 asks for Stage_23, and
    // position 217 for Stage_316.
    EXPECT_TRUE(Logged("Stage_23 does not exist"));
    EXPECT_GE(Time::Now(), 0.2);
    EXPECT_EQ(Manager()->Object()->ChildCount(), 0);

    ProvideStage(6, "NoSuchComponent: {}");
    CommonDefine::SetCurrentStage(6);
    Retry();
    // A template that cannot be built costs one error, and the game still reaches RACE.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(State(), EGameState::RACE);
}

TEST_F(GameFlowTest, PastTheEndTheLastStageStandsBehindTheComingSoonScreen) {
    ProvideStage(217, Named("Last"));
    // 217 is the last position that has a stage. At 218 that stage is loaded again behind the
    // screen, and the screen is shown even when the template is missing.
    Boot(218);
    EXPECT_TRUE(Find("Last"));
    EXPECT_TRUE(IsActive(Find("ComingSoon")));

    ProvideStage(217, std::nullopt);
    Retry();
    EXPECT_TRUE(Logged("Stage_316 does not exist"));
    EXPECT_TRUE(IsActive(Find("ComingSoon")));
}

TEST_F(GameFlowTest, InDeveloperModeNoTemplateIsLoaded) {
    Resources::Provide("scenes/Game", "objects: [{Camera: {}}, {GameManager: {devMode: true}}]");
    BootStage(Named("Fourth"));
    RunSeconds(0.5f);
    EXPECT_FALSE(Find("Fourth"));
    EXPECT_FALSE(IsActive(Find("Loading")));
}

TEST_F(GameFlowTest, TheFirstTapStartsTheStageOnceAndIsNoShot) {
    BootStage("Stage: {TimeScaleBeforeTapToStart: 0}");
    int starts = 0;
    Manager()->Listen(TapToStart::TapOnObj, [&] { ++starts; });
    EXPECT_EQ(Time::Scale(), 0);

    StartTap();
    EXPECT_EQ(Time::Scale(), 1);
    // The first tap only sets the time scale from 0 to 1 and leaves all 5 shots. The second one
    // fires, and neither the event nor the analytics call comes again.
    EXPECT_EQ(Manager()->ShootRemain, 5);
    StartTap();
    EXPECT_EQ(Manager()->ShootRemain, 4);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(host->Count(R"(reportAnalytic("GamePlayCount"))"), 1);
}

TEST_F(GameFlowTest, ShotsTriggerAndBurstWhatTheyHitUntilTheyRunOut) {
    PlayStage(kRange);
    const auto shotsLeft = Record(GameManager::ShootBullet);
    std::vector<Vec3> switchedAt;
    Manager()->Listen(Find<SwitchObject>("Lever")->SwitchEvent,
                      [&] { switchedAt.push_back(Manager()->RayCutPosition); });

    ShootAt("Handle");
    ASSERT_EQ(switchedAt.size(), 1u) << "through every layer that shots pass, to the parent's switch";
    // Handle's front face is at z -1. A shot stopped by one of the boxes would have ended near z
    // -2.1.
    EXPECT_NEAR(switchedAt[0].z, -1, 0.01f);
    EXPECT_EQ(PlayingCount("SE_Pistol"), 1);

    ShootAt("Sky");
    // A shot that hits nothing keeps the last hit position but still moves TouchPosition.
    EXPECT_TRUE(Near(Manager()->RayCutPosition, switchedAt[0]));
    EXPECT_NEAR(Manager()->TouchPosition.y, Camera::Main()->WorldToScreen({0, 9, 0}).y, 0.01f);

    for (const char* block : {"Cracked", "Uncracked"}) {
        ShootAt(block);
        EXPECT_FALSE(Find(block)) << block;
    }

    ShootAt("Sky");
    ShootAt("Handle");
    // The magazine starts with 5. The sixth press finds it empty and is announced as -1, and it
    // does not reach the switch, although Lever's activeTime of 9 would have allowed another tap.
    EXPECT_THAT(*shotsLeft, ElementsAre(4, 3, 2, 1, 0, -1));
    EXPECT_EQ(switchedAt.size(), 1u);
    EXPECT_EQ(State(), EGameState::RACE);
}

TEST_F(GameFlowTest, DragToAimFiresAboveTheFingerOnlyAfterAHeldPress) {
    PlayStage(kRange);
    GameManager::SetControlType(EControlType::TYPE_2);
    // Both presses happen on one stage, so the order counts: 0.1 seconds is too short and leaves 5
    // shots, 0.2 seconds fires and leaves 4. The aim marker shows during either press.
    for (const auto& [heldSeconds, shotsLeft] : {std::pair{0.1f, 5}, {0.2f, 4}}) {
        Input::QueuePress({300, 400});
        RunSeconds(heldSeconds);
        EXPECT_TRUE(IsActive(Find("AimMarker")));
        Input::QueueRelease({300, 400});
        RunFrames(1);
        EXPECT_FALSE(IsActive(Find("AimMarker")));
        EXPECT_EQ(Manager()->ShootRemain, shotsLeft);
    }
    // The finger was at y 400 and the shot went to y 700, 300 pixels above it.
    EXPECT_TRUE(Near(Manager()->TouchPosition, {300, 700, 0}, 0.1f));
}

TEST_F(GameFlowTest, OnlyTheFirstOutcomeEndsTheStageThoughAllAreAnnounced) {
    PlayStage(Named("Fourth"));
    const auto states = Record(GameManager::OnGameStateChanged);
    using enum EGameState;
    for (const EGameState state : {WIN, WIN, LOSE, WIN}) Manager()->SetState(state);

    // Setting the state it already has is not announced, so four calls give three entries. The
    // later LOSE is announced but brings no sound, no screen and no change of position.
    EXPECT_THAT(*states, ElementsAre(WIN, LOSE, WIN));
    EXPECT_EQ(PlayingCount("SE_Clear_4"), 1);
    EXPECT_EQ(PlayingCount("SE_TimeUp") + PlayingCount("BGM"), 0);
    RunSeconds(3);
    EXPECT_TRUE(IsActive(Find("GameClear")));
    EXPECT_FALSE(IsActive(Find("GameOver")));
    EXPECT_EQ(CommonDefine::CurrentStage(), 5);
}

TEST_F(GameFlowTest, ALossIsRetriedAtTheSamePositionWithAFullMagazine) {
    PlayStage(Named("Fourth"));
    // PlayStage has already used the starting tap, so this one fires. The magazine is then no
    // longer full, and finding 5 shots later proves the refill.
    StartTap();
    const Ref<GameManager> old = Manager();
    old->SetState(EGameState::LOSE);
    Click("TryAgainButton");
    ASSERT_TRUE(RunUntilReloaded(old));
    EXPECT_TRUE(Find("Fourth"));
    EXPECT_EQ(Manager()->ShootRemain, 5);
    EXPECT_EQ(PlayingCount("BGM"), 1);
}

TEST_F(GameFlowTest, TheNextPositionFollowsAWinFromThePreloadAndAfterARestart) {
    SaveToDisk();
    ProvideStage(5, Named("Fifth"));
    PlayStage(Named("Fourth"));
    Manager()->SetState(EGameState::WIN);
    // The second gives the preload of position 5 time to finish. The win has already moved the
    // saved position on, so Retry goes to the next stage.
    RunSeconds(1);
    Retry();
    EXPECT_TRUE(Manager()->IsInitDirectly);
    EXPECT_TRUE(Find("Fifth"));
    EXPECT_FALSE(Find("Fourth"));

    Relaunch();
    EXPECT_TRUE(Find("Fifth"));
}

TEST_F(GameFlowTest, AReloadAtAnyMomentOfThePreloadGetsTheNextStageOnce) {
    // Each round lets a different number of frames, 0 to 7, pass between the win and the reload,
    // to catch the preload at different points. One child under the manager means that the preload
    // and the normal load did not both add the stage.
    for (int frames = 0; frames < 8; ++frames) {
        Restart();
        ProvideStage(5, Named("Fifth"));
        PlayStage(Named("Fourth"));
        const Ref<GameManager> old = Manager();
        old->SetState(EGameState::WIN);
        RunFrames(frames);
        SceneNavigator::Instance()->MoveToScene("Game");
        ASSERT_TRUE(RunUntilReloaded(old)) << frames;
        EXPECT_TRUE(Find("Fifth")) << frames;
        EXPECT_EQ(Manager()->Object()->ChildCount(), 1) << frames;
    }
}

TEST_F(GameFlowTest, AnOutcomeThatComesWhileLoadingWaitsForItsScreen) {
    ProvideStage(1, Named("First"));
    Game::Boot(host);
    RunFrames(2);
    // The outcome must arrive before the stage is ready, or the test would say nothing about
    // waiting.
    ASSERT_FALSE(Game::IsStageReady());
    Manager()->SetState(EGameState::LOSE);
    EXPECT_TRUE(RunUntil([] { return IsActive(Find("GameOver")); }));
}

}  // namespace
