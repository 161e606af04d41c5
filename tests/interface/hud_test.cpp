/*
 * Drives the game screen as a player would and checks what it shows: the magazine, notes, cards
 * about saving, retry, the shop button, settings, button sizes and the developer panel. Most tests
 * open or play a position, press objects found by name, let some time run and read the scene back.
 * The scripted host decides how many frames an ad takes to answer, which lets a test act in
 * between. ExpectAttemptAt wraps the actions that should lead to a new attempt at a given
 * position.
 */
#include <fstream>

#include "core/game.h"
#include "engine/device/input.h"
#include "engine/store/store.h"
#include "engine/store/store_file.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "framework/define.h"
#include "framework/names.h"
#include "framework/saving/user_data.h"
#include "interface/developer/developer_tools.h"
#include "interface/screen_test.h"

namespace {

class HudTest : public ScreenTest {
protected:
    /// A letter for each slot that shows: `I` for a bullet and `.` for a spent one.
    static std::string Magazine() {
        std::string slots;
        for (const Ref<UISprite> slot : Find("Magazine")->GetAllInChildren<UISprite>()) {
            // Any picture other than the full bullet counts as spent, so a renamed sprite would
            // turn the whole string into dots.
            slots += slot->SpriteName() == "main_bullet_2" ? 'I' : '.';
        }
        return slots;
    }

    // Once the stage runs this spends a shot, and before that it serves as the first tap. It aims
    // at a fixed point of the screen, not at an object.
    void ShootAtNothing() { Tap({375, 100}); }
};

TEST_F(HudTest, TheFirstPositionExplainsItselfBeforeAnyShot) {
    Play(1, R"(
        Stage1: {aim: Aim, arrow: Arrow, tapText: Caption, switchObj: Lever1}
        hints: [{name: Aim, on: Lever1}, {name: Arrow, on: Lever1}, {name: Caption, on: Lever1}])");
    // No slot may show until the tutorial is dismissed. Afterwards the full five appear, and the
    // hint button stays dead on this position although retry works.
    EXPECT_EQ(Magazine(), "");
    EXPECT_FALSE(Find("Aim")->IsShown());

    Click("TutorialButton");
    RunSeconds(1);
    EXPECT_EQ(Magazine(), "IIIII");
    EXPECT_TRUE(Find("Aim")->IsShown());
    EXPECT_TRUE(CanClick("RetryButton"));
    EXPECT_FALSE(CanClick("HintButton"));
}

TEST_F(HudTest, TheThirdPositionPointsAtTheHintButtonOnce) {
    Open(3);
    EXPECT_FALSE(Find("HintNote")->IsActive());
    StartTap();
    RunSeconds(1);
    EXPECT_FALSE(Find("HintNote")->IsActive());
    // The note comes late: it is absent one second after the first tap and must be there by the
    // fifth.
    RunSeconds(4);
    EXPECT_TRUE(Find("HintNote")->IsActive() && Find("HintArrow")->IsActive());
    Click("HintButton");
    RunSeconds(0.2f);
    EXPECT_FALSE(Find("HintNote")->IsActive() || Find("HintArrow")->IsActive());

    // The button has been used by now, so a new attempt at the same position must not point to it
    // again.
    ExpectAttemptAt(3, [&] { Click("RetryButton"); });
    StartTap();
    EXPECT_FALSE(Find("HintNote")->IsActive());
}

TEST_F(HudTest, TheHintNoteGoesAfterAWhileAndNeverComesAfterAShot) {
    Open(3);
    StartTap();
    RunSeconds(10);
    EXPECT_FALSE(Find("HintNote")->IsActive() || Find("HintArrow")->IsActive());

    // A fresh run keeps the second half independent of the note that was already shown in the
    // first.
    Restart();
    Open(3);
    StartTap();
    ShootAtNothing();
    // Without the shot, the note would be up at this moment, as the test before shows.
    RunSeconds(5);
    EXPECT_FALSE(Find("HintNote")->IsActive() || Find("HintArrow")->IsActive());
}

TEST_F(HudTest, ChosenStagesShowTheirNoteUntilTheFirstTap) {
    for (const auto& [stage, note] : {std::pair{60, "OneTargetNote"}, {73, "OneShotNote"}}) {
        Restart();
        const std::vector<int>& order = CommonDefine::GetListStage();
        // Positions count from 1 and the list from 0, so a stage found at index 0 is opened as
        // position 1. This relies on the stage being in the list.
        Open(static_cast<int>(std::ranges::find(order, stage) - order.begin()) + 1);
        EXPECT_TRUE(Find(note)->IsActive());
        StartTap();
        EXPECT_FALSE(Find(note)->IsActive());
    }
}

TEST_F(HudTest, TheMagazineIsCentredAndKeepsAShotFiredWhileItSlidesIn) {
    for (const auto& [shots, slots] : {std::pair{1, "."}, {5, "IIII."}, {7, "IIIIII."}}) {
        Restart();
        Open(kPlainPosition);
        // The count is set before the first tap because the magazine slides in after it and must
        // be laid out for this number.
        Manager()->ShootRemain = shots;
        StartTap();
        ShootAtNothing();
        RunSeconds(1);
        // The last slot empties first: seven bullets and one shot leave six full slots and then a
        // spent one.
        EXPECT_EQ(Magazine(), slots);
        const Ref<SceneObject> magazine = Find("Magazine");
        // The first and last slots must lie equally far from the middle on opposite sides. With a
        // single bullet both are the same child, so its x has to be 0.
        EXPECT_FLOAT_EQ(magazine->Child(0)->LocalPosition().x, -magazine->Child(shots - 1)->LocalPosition().x);
    }
}

TEST_F(HudTest, TheBulletsDropInBelowTheStageTitle) {
    Open(kPlainPosition);
    StartTap();
    const auto rectOf = [](const UIPlacement& placed) {
        const Ref<UILabel> label = placed.object->Get<UILabel>();
        if (!label) return placed.ToScreen(placed.object->Get<UIWidget>()->LocalRect());
        // A line of text stands about its origin, as tall as its font.
        const float half = static_cast<float>(label->FontSize()) / 2;
        return placed.ToScreen(UIRect{{-1, -half}, {1, half}});
    };
    // Counts the comparisons made, so that the test cannot pass merely because no bullet was ever
    // found.
    int looks = 0;
    // Each frame of the slide is checked, since an overlap could come and go before the bullets
    // settle.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        std::optional<UIRect> title;
        std::vector<UIRect> bullets;
        for (const UIPlacement& placed : UICanvas::Placements()) {
            if (placed.object->Name() == "StageLabel") title = rectOf(placed);
            if (placed.object->Parent() == Find("Magazine")) bullets.push_back(rectOf(placed));
        }
        ASSERT_TRUE(title);
        for (const UIRect& bullet : bullets) {
            ++looks;
            // Screen heights grow upwards here, so the lower edge of the title must stay above the
            // upper edge of the bullet.
            EXPECT_GT(title->min.y, bullet.max.y) << "at frame " << frame;
        }
    }
    EXPECT_GT(looks, 0);
}

TEST_F(HudTest, AnEmptyMagazineWarnsOnceAtATimeAndPointsToRetry) {
    Play(kPlainPosition);
    // Two taps more than there are bullets make the warning fire twice in quick succession, yet
    // only one sound may be playing afterwards.
    for (int tap = 0; tap < CommonDefine::TotalShoot + 2; ++tap) ShootAtNothing();
    EXPECT_EQ(Magazine(), ".....");
    EXPECT_TRUE(Find("EmptySign")->IsActive());
    EXPECT_EQ(PlayingCount(AudioName::LOSESOUND5), 1);

    RunSeconds(1);
    EXPECT_FALSE(Find("EmptySign")->IsActive());
    EXPECT_GE(Find("RetryButton")->LocalScale().x, 1.2f);
    // Running out of bullets does not end the attempt by itself; the player is only pointed to the
    // retry button, which has grown by then.
    EXPECT_EQ(State(), EGameState::RACE);
    ExpectAttemptAt(kPlainPosition, [&] { Click("RetryButton"); });
}

TEST_F(HudTest, ADoublePressOnRetryAsksOnceAndSpendsNoShot) {
    Play(kPlainPosition);
    // A long wait keeps the first ad open while the second press arrives. Neither press may count
    // as a shot, and time stands still meanwhile.
    host->answerFrames = 300;
    ExpectAttemptAt(kPlainPosition, [&] {
        Click("RetryButton");
        Tap(MiddleOf("RetryButton"));
        EXPECT_EQ(Manager()->ShootRemain, CommonDefine::TotalShoot);
        EXPECT_EQ(Time::Scale(), 0);
    });
    EXPECT_EQ(host->Count("showOptionalAd"), 1);
}

TEST_F(HudTest, AWinThatTheStageSetsBehindTheRetrysAdReachesNoAttempt) {
    Play(kPlainPosition);
    host->answerFrames = 30;
    const int coins = CommonDefine::TotalCoin();
    ExpectAttemptAt(kPlainPosition, [&] {
        const Ref<GameManager> old = Manager();
        Click("RetryButton");
        RunFrames(10);
        // The win falls 10 frames into a 30-frame wait for the ad, when the old attempt is already
        // being left. It must bring neither coins nor a reported clear.
        old->SetState(EGameState::WIN);
    });
    EXPECT_EQ(CommonDefine::TotalCoin(), coins);
    EXPECT_EQ(host->Count(R"(reportAnalytic("Lv_4_Clear"))"), 0);
}

TEST_F(HudTest, AnAdAnswerThatOutlivesItsAttemptIsDropped) {
    Play(kPlainPosition);
    // The answer has to take longer than the 1.2 s between the presses. Two answers are then on
    // their way: the first starts the next attempt, and the second arrives during it.
    host->answerFrames = 90;
    ExpectAttemptAt(kPlainPosition, [&] {
        Click("RetryButton");
        // A slow ad gives the button back after a second, and a second press asks again.
        RunSeconds(1.2f);
        Click("RetryButton");
    });
    const Ref<GameManager> attempt = Manager();
    RunSeconds(2);
    // The reference turns empty once its manager is destroyed, so it still holds only if the late
    // answer did not reload the scene.
    EXPECT_TRUE(attempt) << "the second answer cut the next attempt short";
    EXPECT_EQ(host->Count("showOptionalAd"), 2);
}

TEST_F(HudTest, AGameThatCannotSaveSaysSoOnceOnTheScreen) {
    SaveToDisk();
    Open(kPlainPosition);
    EXPECT_FALSE(IsActive(Find("SaveCard")));

    // Nobody can make a folder inside a file, not even root.
    TemporaryFolder folder;
    std::ofstream(folder.Path() / "file").put('\n');
    // The save folder would have to lie inside an ordinary file, so creating it fails for every
    // user.
    Restart({.saveFolder = folder.Path() / "file" / "saves"});
    Open(kPlainPosition);
    EXPECT_TRUE(IsActive(Find("SaveCard")));
    // The card must be fully faded in as well as active, since an active card in a transparent
    // panel could not be read.
    EXPECT_EQ(Find("SaveCard")->Parent()->Get<UIPanel>()->Alpha(), 1);
    RunSeconds(5);
    EXPECT_FALSE(IsActive(Find("SaveCard")));

    StartTap();
    Manager()->SetState(EGameState::WIN);
    // The next position is loaded within the same run, which shows that the notice is not tied to
    // the scene.
    ExpectAttemptAt(kPlainPosition + 1, [&] { Click("ClaimButton"); });
    EXPECT_FALSE(IsActive(Find("SaveCard"))) << "it tells once a run";
    EXPECT_TRUE(Logged("cannot be saved"));
}

TEST_F(HudTest, ASaveThatCannotBeReadIsSaidOnceWithWhereItIsKept) {
    TemporaryFolder folder;
    // Plain text under the name of the store file makes the save unreadable, while the folder
    // itself can still be written. So only the card about damage appears, not the one about
    // saving.
    std::ofstream(folder.Path() / Store::kFileName) << "this is no database";
    Restart({.saveFolder = folder.Path()});
    Open(kPlainPosition);
    EXPECT_TRUE(IsActive(Find("DamagedCard")));
    EXPECT_FALSE(IsActive(Find("SaveCard")));
    const std::string where = Find<UILabel>("DamagedWhere")->Text();
    // The label puts the folder on one line and the file name on the next. The damaged save was
    // kept under a new name with a numbered suffix.
    EXPECT_TRUE(where.ends_with("/\nsettings.db.damaged-1")) << where;
    RunSeconds(8);
    EXPECT_FALSE(IsActive(Find("DamagedCard")));

    StartTap();
    Manager()->SetState(EGameState::WIN);
    ExpectAttemptAt(kPlainPosition + 1, [&] { Click("ClaimButton"); });
    EXPECT_FALSE(IsActive(Find("DamagedCard"))) << "it tells once a run";

    // The fresh save that took its place reads well, so the next run says nothing.
    Restart({.saveFolder = folder.Path()});
    Open(kPlainPosition);
    EXPECT_FALSE(IsActive(Find("DamagedCard")));
}

// A position held as text and coins held as a real are the numbers that they spell. Hints held as a word are none:
// they start afresh, and the player is told where the save is kept as it was.
TEST_F(HudTest, ASavedNumberOfAnotherKindIsReadAndOneThatIsNoNumberIsSaid) {
    TemporaryFolder folder;
    StoreFile(folder.Path() / Store::kFileName)
        .Write({{"current_stage_new_2", "12"}, {"total_coin", 150.0f}, {"hint_count", "many"}});
    Restart({.saveFolder = folder.Path()});
    const std::string stage = fmt::format("{}    hints: [Lever0]", kLevers);
    // Both positions need a stage, because the saved 12 is where the game starts and the win below
    // moves it on to 13.
    ProvideStage(12, stage);
    ProvideStage(13, stage);
    // No position is passed in, so the game has to take it from the store, and that reading is
    // what is tested.
    Game::Boot(host);
    ASSERT_TRUE(RunUntilReloaded(nullptr));
    RunSeconds(0.5f);
    EXPECT_EQ(CommonDefine::CurrentStage(), 12);
    EXPECT_EQ(TextOf("CoinCount"), "150");
    EXPECT_EQ(CommonDefine::HintCount(), Define::START_HINT_COUNT);
    RunFrames(1);
    EXPECT_TRUE(IsActive(Find("DamagedCard")));
    // Only the hint count was lost, so the card must speak of a part and not of a fresh start.
    EXPECT_TRUE(IsActive(Find("DamagedInPart")));
    EXPECT_FALSE(IsActive(Find("DamagedAfresh")));
    EXPECT_TRUE(Find<UILabel>("DamagedWhere")->Text().ends_with("/\nsettings.db.damaged-1"));

    StartTap();
    Manager()->SetState(EGameState::WIN);
    ExpectAttemptAt(13, [&] { Click("ClaimButton"); });
    // The files are read only after the engine has quit, so that they show what the run left
    // behind.
    engine->Quit();
    const StoredValues saved = StoreFile(folder.Path() / Store::kFileName).ReadAll();
    EXPECT_EQ(saved.at("current_stage_new_2"), StoredValue(13));
    // The sum proves that the 150 held as a real was carried on as a whole number and then
    // increased by the reward.
    EXPECT_EQ(saved.at("total_coin"), StoredValue(150 + Define::GAME_CLEAR_NORMAL_REWARD));
    // The copy set aside must still hold the word that could not be read, unlike the save now in
    // use.
    EXPECT_EQ(StoreFile(folder.Path() / (Store::kFileName + std::string(".damaged-1"))).ReadAll().at("hint_count"),
              StoredValue("many"));
}

TEST_F(HudTest, AFirstTapRightAfterTheShopButtonLeavesTheShopShutAndRetryAlive) {
    Open(kPlainPosition);
    // The two taps follow each other with no time between, so the stage starts just as the shop
    // button has been pressed. The start must win.
    Tap(MiddleOf("ShopButton"));
    ShootAtNothing();
    RunSeconds(1);
    EXPECT_FALSE(Find("Shop")->IsShown() || CanClick("ShopButton"));
    ExpectAttemptAt(kPlainPosition, [&] { Click("RetryButton"); });
}

TEST_F(HudTest, TheShopButtonIsDeadWhileItSlidesAwayAfterTheFirstTap) {
    Open(kPlainPosition);
    StartTap();
    Tap(MiddleOf("ShopButton"));
    // The selection proves that the tap really landed on the button. Otherwise a shop that stays
    // shut would prove nothing.
    EXPECT_EQ(UIInput::Selected(), Find("ShopButton"));
    RunSeconds(1);
    EXPECT_FALSE(Find("Shop")->IsShown() || CanClick("ShopButton"));
    ExpectAttemptAt(kPlainPosition, [&] { Click("RetryButton"); });
}

TEST_F(HudTest, APressInEveryFrameOfALoadStartsEvenAFrozenStage) {
    Play(kPlainPosition, "Stage: {TimeScaleBeforeTapToStart: 0}");
    const Ref<GameManager> old = Manager();
    Click("RetryButton");
    // The old manager has to be gone first, so that the presses fall on the frames in which the
    // new scene comes up.
    ASSERT_TRUE(RunUntil([&] { return !old; }));
    for (int frame = 0; frame < 30; ++frame) {
        // A press is queued in every frame without a release, so one of them meets the overlay at
        // its earliest possible moment. If that press were lost, the time scale would stay at 0.
        Input::QueuePress({375, 300});
        RunFrames(1);
    }
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(CanClick("RetryButton"));
}

TEST_F(HudTest, OnlyAPositionWithNoTemplateSaysSo) {
    ProvideStage(kPlainPosition, std::nullopt);
    Boot(kPlainPosition);
    StartTap();
    ShootAtNothing();
    EXPECT_TRUE(Find("MissingStageCard")->IsActive());
    // Nothing is built under the manager, yet the attempt still runs: the shot is counted, and
    // retry works below.
    EXPECT_EQ(Manager()->Object()->ChildCount(), 0);
    EXPECT_EQ(Manager()->ShootRemain, CommonDefine::TotalShoot - 1);

    ProvideStage(kPlainPosition, kLevers);
    RunSeconds(1);
    ExpectAttemptAt(kPlainPosition, [&] { Click("RetryButton"); });
    EXPECT_FALSE(Find("MissingStageCard")->IsActive());
}

TEST_F(HudTest, SettingsSwitchTheirFlagsAndGiveTheTimeScaleBack) {
    Open(kPlainPosition);
    // Closing must bring back the scale found on opening, not a fixed 1: a frozen stage stays at 0
    // and a slowed one at 0.5.
    for (const float scale : {0.0f, 0.5f}) {
        Time::SetScale(scale);
        Click("SettingsButton");
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(CanClick("StartOverlay"));
        Click("CloseSettingsButton");
        EXPECT_EQ(Time::Scale(), scale);
    }

    Click("SettingsButton");
    for (const auto& [button, flag] : {std::pair{"MusicButton", &UserData::IsMute},
                                       {"SoundButton", &UserData::IsMuteSE},
                                       {"VibrationButton", &UserData::IsVibrate}}) {
        // The flags are compared with their earlier value rather than a fixed one, so the test
        // holds whatever their defaults are.
        const bool before = flag();
        const std::string picture = Find<UISprite>(button)->SpriteName();
        Click(button);
        EXPECT_NE(flag(), before) << button;
        EXPECT_NE(Find<UISprite>(button)->SpriteName(), picture) << button;
    }
}

TEST_F(HudTest, OnlySwitchingVibrationOnBuzzes) {
    Play(kPlainPosition);
    UserData::SetIsVibrate(true);
    ShootAtNothing();
    ExpectAttemptAt(kPlainPosition, [&] { Click("RetryButton"); });
    Click("SettingsButton");
    Click("VibrationButton");
    // This covers everything so far: the shot, the retry and switching vibration off. Only the
    // second click, which switches it on again, may buzz.
    EXPECT_FALSE(Logged("Buzz"));
    Click("VibrationButton");
    EXPECT_TRUE(Logged("Buzz"));
}

TEST_F(HudTest, APulseLeavesItsButtonAsItFoundIt) {
    const Ref<SceneObject> button = Place("{scale: 2, ButtonScaleAnimation: {}}");
    // Several rounds are needed. If each showing took the size left by an interrupted pulse as its
    // base, the button would grow from round to round.
    for (int showing = 0; showing < 3; ++showing) {
        Show(button);
        RunSeconds(0.3f);
        EXPECT_GT(button->LocalScale().x, 2);
        Hide(button);
        RunSeconds(0.3f);
        EXPECT_TRUE(Near(button->LocalScale(), Vec3(2)));
    }
}

TEST_F(HudTest, ButtonsAreLargeWholeAndApartOnEveryScreenShape) {
    // The exact count guards the checks below, which would pass without looking at anything if no
    // button were found.
    const auto expectRoomyButtons = [](size_t count) {
        std::vector<UIInput::Area> buttons = UIInput::Areas();
        std::erase_if(buttons, [](const UIInput::Area& area) { return !area.object->NameContains("Button"); });
        EXPECT_EQ(buttons.size(), count);
        for (const UIInput::Area& button : buttons) {
            SCOPED_TRACE(button.object->Name());
            // Dividing by the pixels per unit makes the minimum of 80 hold in interface units,
            // whatever the size of the screen.
            const Vec2 size = button.rect.Size() / UIRoot::PixelsPerUnit();
            EXPECT_GE(std::min(size.x, size.y), 80);
            // An area cut off by an edge would be smaller than the button's own rectangle, so
            // equal sizes mean that the whole button can be touched.
            EXPECT_TRUE(Near({size, 0}, {button.object->Get<UITouchArea>()->LocalRect().Size(), 0}, 0.1f));
            for (const UIInput::Area& other : buttons) {
                EXPECT_TRUE(&other == &button || !other.rect.Overlaps(button.rect));
            }
        }
    };
    // At a height of 800 these widths give ratios of 0.75, about 0.56 and about 0.43. Buttons are
    // looked at before the first tap, during play and after a win.
    for (const int width : {600, 450, 343}) {
        Restart({.screenWidth = width, .screenHeight = 800});
        Open(kPlainPosition);
        expectRoomyButtons(2);
        StartTap();
        RunSeconds(1);
        expectRoomyButtons(2);
        Manager()->SetState(EGameState::WIN);
        RunSeconds(4);
        expectRoomyButtons(2);
    }
}

TEST_F(HudTest, TheDeveloperPanelStepsRoundThePlayOrder) {
    // Stepping back from position 1 wraps round to the last one, so that one needs a stage too.
    ProvideStage(CommonDefine::MaxStage(), kLevers);
    Open(1);
    EXPECT_FALSE(Find("TestRegion")->IsShown());
    EXPECT_FALSE(Find("ShowPanelButton")->IsShown());
    Find("Developer")->Send("OnUI");
    Click("AllSkinsButton");
    EXPECT_TRUE(CommonDefine::CheatUnlockAllSkins());
    ExpectAttemptAt(CommonDefine::MaxStage(), [&] { Click("PreviousStageButton"); });
    Find("Developer")->Send("OnUI");
    ExpectAttemptAt(1, [&] { Click("NextStageButton"); });
}

TEST_F(HudTest, TheDeveloperOptionOffersThePanelsToggle) {
    DeveloperTools::Offer(true);
    Open(kPlainPosition);
    // The offer outlives a scene, so it is withdrawn as soon as this one is open, or later tests
    // would show the toggle as well.
    DeveloperTools::Offer(false);
    EXPECT_TRUE(Find("ShowPanelButton")->IsShown());
    EXPECT_FALSE(Find("TestRegion")->IsShown());
}

TEST_F(HudTest, AFollowingCameraWaitsForSomethingToFollow) {
    Play(kPlainPosition, "MainCameraController: {currentCar: Lever2}");
    const Ref<SceneObject> follower = Find("Lever2")->Parent();
    // Detaching the lever stops the follower from carrying along, as its child, the very thing
    // that it follows.
    Find("Lever2")->SetParent({});
    GameManager::OnGameStateChanged(EGameState::RACE);
    RunSeconds(3);
    EXPECT_TRUE(Near(follower->Position(), {4, 0, 0}));
    Destroy(Find("Lever2"));
    // Nothing is compared after this: the point is that the frames run through with the target
    // destroyed.
    RunSeconds(1);
}

}  // namespace
