/*
 * Boots the ready-made scenes, presses their buttons and checks where the player ends up and what
 * is shown on the way. BootWith restarts the engine first, then provides the settings and the
 * cached stage, and boots the scene last, so that it starts with them in place. A press usually
 * begins a fade, and Arrival lets it run before it asks which scene is up. The last tests cover
 * the pause on going to the background and the frame rate overlay.
 */
#include <gmock/gmock.h>

#include "engine/device/picture_rate.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_progress_bar.h"
#include "engine/ui/ui_sprite.h"
#include "framework/audio/bgm_manager.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/settings/cache_data.h"
#include "support/game_test.h"

using testing::ElementsAre;

namespace {

class ReadyMadeScreensTest : public GameTest {
protected:
    void BootWith(std::string settings, std::string scene, int stageNo = 1, bool isClear = false) {
        Restart();
        Resources::Provide("Data/ProjectSetting", std::move(settings));
        ProvideStage(1, "{}");
        CacheData::Entity() = {.IsClear = isClear, .StageNo = stageNo};
        BootScene(std::move(scene));
    }

    /// The scene that is up once a fade is over.
    std::string Arrival() {
        // The cover is half dark after 0.1 seconds, so half a second is enough to get past the
        // dark moment when the scene changes.
        RunSeconds(0.5f);
        return Scenes::CurrentName();
    }

    static Ref<SceneNavigator> Navigator() { return SceneNavigator::Instance(); }
};

TEST_F(ReadyMadeScreensTest, AFadedMoveDarkensInRealTimeLoadsOnceAndLightens) {
    BootScene("Title");
    std::vector<int> loaded;
    Navigator()->Listen(Navigator()->OnLoadedScene, [&](int number) { loaded.push_back(number); });
    Time::SetScale(0);
    Navigator()->MoveSceneFade("Result");
    RunSeconds(0.1f);
    // A fade is already under way, so this request is dropped: one scene is loaded below, and it
    // is Result.
    Navigator()->MoveSceneFade("Load");
    EXPECT_NEAR(Find<UIWidget>("Black")->Alpha(), 0.5f, 0.01f);
    EXPECT_EQ(Scenes::CurrentName(), "Title");

    EXPECT_EQ(Arrival(), "Result");
    EXPECT_THAT(loaded, ElementsAre(48));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Navigator()->TitleCount(), 1);
    EXPECT_FALSE(IsActive(Find("Black")));
}

TEST_F(ReadyMadeScreensTest, ADirectMoveDuringAFadeLiftsTheCover) {
    BootScene("Title");
    Navigator()->MoveSceneFade("Result");
    RunSeconds(0.1f);
    // The direct move replaces the fade's goal, and the black cover must go with the fade or it
    // would stay over the new scene.
    Navigator()->MoveToScene("ModeSelect");
    EXPECT_EQ(Arrival(), "ModeSelect");
    EXPECT_FALSE(IsActive(Find("Black")));
}

TEST_F(ReadyMadeScreensTest, TheLoadingSceneIsADetourAtSetStages) {
    // Rows two to four and the last two each change one thing in the first row, and each loses the
    // detour. From the level menu stage 6 takes the detour without being cleared, while from the
    // mode menu even a cleared stage 6 does not.
    const struct {
        const char *settings, *from;
        int stageNo;
        bool isClear;
        const char* arrival;
    } cases[] = {
        {"gameType: LevelSelect", "Result", 11, true, "Load"},
        {"gameType: LevelSelect", "Result", 11, false, "Title"},
        {"gameType: LevelSelect", "Result", 12, true, "Title"},
        {"gameType: LevelSelect", "Result", 1, true, "Title"},
        {"gameType: LevelSelect", "LevelSelect", 6, false, "Load"},
        {"gameType: LevelSelect", "ModeSelect", 6, true, "Title"},
        {"gameType: Mini", "Result", 11, true, "Title"},
        {"{gameType: LevelSelect, loadStageNo: 1}", "Result", 11, true, "Title"},
    };
    for (const auto& [settings, from, stageNo, isClear, arrival] : cases) {
        BootWith(settings, from, stageNo, isClear);
        Click("TitleButton");
        EXPECT_EQ(Arrival(), arrival) << settings << " from " << from << " at " << stageNo;
    }
}

TEST_F(ReadyMadeScreensTest, TheButtonsLeadFromTheTitleThroughLoadingIntoTheGame) {
    BootWith("gameType: ModeSelect", "Title");
    Click("StartButton");
    ASSERT_EQ(Arrival(), "ModeSelect");
    Click("PuzzleButton");
    // These 3.9 seconds include the fade into the loading scene. The bar is then part full and the
    // end button still off; 1.3 seconds later it is full.
    RunSeconds(3.9f);
    EXPECT_FALSE(Find("LoadBack"));
    EXPECT_THAT(Find<UIProgressBar>("LoadBar")->Value(), testing::AllOf(testing::Gt(0.3f), testing::Lt(1)));
    EXPECT_FALSE(Find<UIButton>("LoadEndButton")->IsEnabled());
    RunSeconds(1.3f);
    EXPECT_EQ(Find<UIProgressBar>("LoadBar")->Value(), 1);
    Click("LoadEndButton");
    EXPECT_EQ(Arrival(), "Game");
}

TEST_F(ReadyMadeScreensTest, TheTitlesButtonsWork) {
    UserData::SetIsMute(true);
    BootScene("Title");
    EXPECT_FALSE(IsActive(Find("MuteButton")));
    Click("UnmuteButton");
    EXPECT_FALSE(UserData::IsMute());
    EXPECT_TRUE(IsActive(Find("MuteButton")));

    // Drops the calls made so far, so that the list below holds just those of the four clicks.
    host->TakeCalls();
    for (const char* button : {"HelpButton", "Help", "RankingButton", "MoreGamesButton"}) Click(button);
    EXPECT_THAT(host->calls, ElementsAre("updateAd(1000)", "updateAd(0)", "showLeaderBoard(0)", "showCommonWebUSA()"));

    // The badge appears once ten days, or 240 hours, have passed since the press. The row with
    // -500 is a press in the future, as after the clock was set back, and counts as recent.
    for (const auto& [hoursAgo, hasBadge] : {std::pair{239, false}, {241, true}, {-500, false}}) {
        DateTime pressed = DateTime::Now();
        pressed.ticks -= hoursAgo * (DateTime::kTicksPerDay / 24);
        UserData::SetTimeOfPushedHouseAdButton(pressed);
        Navigator()->MoveToScene("Title");
        RunFrames(2);
        EXPECT_EQ(IsActive(Find("NewBadge")), hasBadge) << hoursAgo;
    }
}

TEST_F(ReadyMadeScreensTest, TheResultScreenOffersNextOnlyWhileStagesRemain) {
    BootWith("{gameType: LevelSelect, StageNum: 9}", "Result", 7, true);
    EXPECT_EQ(Find<UILabel>("StageNo")->Text(), "STAGE 07");
    Click("NextButton");
    EXPECT_EQ(CacheData::Entity().StageNo, 8);

    // Stage 9 is the last of the nine, and stage 7 was not cleared, so neither offers the next.
    for (const auto& [stageNo, isClear] : {std::pair{9, true}, {7, false}}) {
        BootWith("{gameType: LevelSelect, StageNum: 9}", "Result", stageNo, isClear);
        EXPECT_FALSE(Find<UISprite>("NextButton")->IsEnabled());
        Click("AgainButton");
        EXPECT_EQ(Arrival(), "Game");
    }
}

TEST_F(ReadyMadeScreensTest, TheLevelMenuOpensOnTheLastStagesTable) {
    BootWith("StageNum: 9", "LevelSelect", 9);
    EXPECT_EQ(Find("Tables")->ChildCount(), 3);
    EXPECT_FALSE(IsActive(Find("NextTableButton")));
    // The menu opens on the third of three tables, so two steps back reach the first.
    Click("PreviousTableButton");
    Click("PreviousTableButton");
    RunSeconds(0.4f);
    EXPECT_FALSE(IsActive(Find("PreviousTableButton")));
    EXPECT_FALSE(Find<UIButton>("00002")->IsEnabled());
    Click("00001");
    EXPECT_EQ(Arrival(), "Game");

    // A table size of zero still puts one button in each table, so nine stages make nine tables.
    const Ref<SceneObject> menu =
        Place("{use: framework/level_menu, set: {Tables: {LevelSelectMenu: {buttonNumInTable: 0}}}}");
    RunFrames(1);
    EXPECT_EQ(menu->FindDescendant("Tables")->ChildCount(), 9);
}

TEST_F(ReadyMadeScreensTest, GoingToTheBackgroundPausesUntilResumeIsPressed) {
    BootScene("Title");
    BGMManager::Instance()->PlayBGM("BGM");
    Place(R"(
UIRoot: {depth: 1}
PauseButtonAssistant: {canvas: Resume}
objects: [{name: Resume, use: ui_button, active: false, ResumeButtonAssistant: {canvas: .}}]
)");
    host->TakeCalls();
    engine->SetPaused(true);
    // The second pause must change nothing. If it stored the time scale again it would store 0,
    // and Resume would leave the game stopped.
    engine->SetPaused(true);
    EXPECT_EQ(std::pair(Time::Scale(), PlayingCount("BGM")), std::pair(0.0f, 0));
    Click("Resume");
    EXPECT_EQ(std::pair(Time::Scale(), PlayingCount("BGM")), std::pair(1.0f, 1));
    EXPECT_THAT(host->calls, ElementsAre("updateAd(10000)", "updateAd(1)"));
}

TEST_F(ReadyMadeScreensTest, TheFrameRateOverlayShowsOneLine) {
    const Ref<SceneObject> overlay = Place("FPSUI: {}");
    RunFrames(25);
    ASSERT_EQ(overlay->GetAllInChildren<UILabel>().size(), 1u);
    EXPECT_EQ(overlay->GetInChildren<UILabel>()->Text(), "FPS : 60.00");

    // A picture every 0.04 seconds is 25 a second, and the overlay shows this in place of the 60
    // it gave before.
    PictureRate::Report(0.04f);
    RunFrames(40);
    EXPECT_EQ(overlay->GetInChildren<UILabel>()->Text(), "FPS : 25.00");
}

}  // namespace
