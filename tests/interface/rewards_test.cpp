/*
 * Checks the panels that can come between a win and the claim button: the prize room, the skin
 * offered by the full reward meter, and the hint box. The Open helpers force a win that leads to
 * one panel and wait until it takes clicks. The tests then press or hammer its buttons and compare
 * the saved counters before and after. Each route has to end at a claim button that can be
 * pressed.
 */
#include "interface/hud/ui_manager.h"
#include "interface/screen_test.h"

using testing::AnyOfArray;

namespace {

class RewardsTest : public ScreenTest {
protected:
    // The new host has its counts at zero and its default answers, so a test sets up the host
    // after this call, not before.
    void StartOver() {
        Restart();
        host = std::make_shared<ScriptedHost>();
    }

    void Win(int position) {
        Play(position);
        Manager()->SetState(EGameState::WIN);
    }

    void Await(std::string_view button) {
        ASSERT_TRUE(RunUntil([button] { return CanClick(button); })) << button;
        RunSeconds(0.5f);
    }

    void OpenPrizeRoom() {
        Win(10);
        Await("OpenButton0");
    }

    // The meter has ten steps: at nine, the win that follows fills it and brings the offer.
    void OpenMeterOffer() {
        CommonDefine::SetRewardProgress(9);
        Win(kPlainPosition);
        Await("DeclineOfferButton");
    }

    // Position 11 has no prize room in the way. The box is asked for directly, so it does not
    // depend on when the game would show it.
    void OpenHintBox() {
        Win(11);
        Await("ClaimButton");
        UIManager::Instance()->EndingManager()->ShowHintBox();
        Await("DeclineHintBoxButton");
        EXPECT_FALSE(CanClick("HintButton"));
    }

    /// Presses those buttons in turn, where they stand now, for that long.
    void Hammer(const std::vector<std::string>& buttons, float seconds) {
        // The places are worked out once, so later taps keep landing there even when a button has
        // gone. The list must not be empty, because the press number is taken modulo its size.
        std::vector<Vec2> points;
        std::ranges::transform(buttons, std::back_inserter(points), MiddleOf);
        const double end = Time::RealNow() + seconds;
        for (size_t press = 0; Time::RealNow() < end; ++press) Tap(points[press % points.size()]);
    }

    static int SkinCount() { return static_cast<int>(SkinManager::UnlockedSkins().size()); }
};

TEST_F(RewardsTest, ThePrizeRoomFollowsPositionTenAndEveryNinthAfter) {
    // The room comes at 10, 19 and 28, nine apart; 9, 11 and 18 are neighbours that must go
    // without.
    for (const int position : {9, 10, 11, 18, 19, 28}) {
        StartOver();
        Win(position);
        // Whichever button comes first ends the wait: a chest where there is a room, the claim
        // where there is none.
        ASSERT_TRUE(RunUntil([] { return CanClick("OpenButton0") || CanClick("ClaimButton"); }));
        EXPECT_EQ(Find("PrizeRoom")->IsShown(), position == 10 || position == 19 || position == 28) << position;
    }
}

TEST_F(RewardsTest, TheFirstChestEverHoldsTheSkinAndTheOthersCoinsForVideos) {
    OpenPrizeRoom();
    // Kept before a chest is opened, since opening it draws the next prize.
    const SkinRef prize = SkinManager::RewardForPrizeBox();
    // Chest 1 is tapped first and takes the free opening. The taps on chest 0 in the same second
    // must neither open it nor start a video.
    Hammer({"OpenButton1", "OpenButton0"}, 1);
    EXPECT_TRUE(prize->Unlocked);
    EXPECT_NE(SkinManager::RewardForPrizeBox(), prize);
    // Neither number goes below zero, so a sum of zero means no coins and no video.
    EXPECT_EQ(CommonDefine::TotalCoin() + host->Count("showRewardVideo"), 0);

    for (const char* button : {"OpenButton0", "OpenButton2"}) {
        const int before = CommonDefine::TotalCoin();
        Click(button);
        RunSeconds(2.2f);
        EXPECT_THAT(CommonDefine::TotalCoin() - before, AnyOfArray(Define::PRIZE_BOX_REWARD_COINS));
        EXPECT_EQ(TextOf("CoinCount"), std::to_string(CommonDefine::TotalCoin()));
    }
    Await("ClaimButton");
    EXPECT_EQ(host->Count("showRewardVideo"), 2);
    EXPECT_EQ(CommonDefine::PrizeBoxOpenned(), 3);
    EXPECT_EQ(CommonDefine::RewardProgress(), 1);
}

TEST_F(RewardsTest, WithEverySkinOwnedTheTopPrizeIsCoinsAndShakenChestsComeToRestUpright) {
    // The catalogue has to be loaded before its skins can be unlocked, and the next prize drawn
    // after that, so that the draw finds no skin left and the room shows coins.
    SkinManager::InitSkins();
    for (const SkinRef& skin : SkinManager::AllSkins()) SkinManager::UnlockSkin(skin);
    SkinManager::GetNextRewardForPrizeBox();
    OpenPrizeRoom();
    EXPECT_EQ(TextOf("TopPrizeAmount"), "1200");

    const auto tilted = [] { return !Near(Find("Chest0")->Up(), kUp); };
    ASSERT_TRUE(RunUntil(tilted, 60));
    RunSeconds(1.1f);
    EXPECT_FALSE(tilted());

    Click("OpenButton2");
    RunSeconds(0.5f);
    EXPECT_EQ(CommonDefine::TotalCoin(), 1200);
}

TEST_F(RewardsTest, NoPanelSticksOrPaysTwiceWhateverTheHostAnswers) {
    // The prize room opens its free chest first, because only the chests after it ask for a video.
    const struct {
        std::function<void()> open;
        std::string accept, decline;
        /// Goes up by one with each payment.
        std::function<int()> payments;
    } panels[] = {
        {[&] {
             OpenPrizeRoom();
             Click("OpenButton0");
             Await("LeaveRoomButton");
         },
         "OpenButton1", "LeaveRoomButton", CommonDefine::PrizeBoxOpenned},
        {[&] { OpenMeterOffer(); }, "GetOfferButton", "DeclineOfferButton", SkinCount},
        {[&] { OpenHintBox(); }, "OpenHintBoxButton", "DeclineHintBoxButton",
         [&] { return CommonDefine::HintCount() > Define::START_HINT_COUNT; }},
    };
    const struct { bool ready, watched; } hosts[] = {{false, false}, {true, false}, {true, true}};

    for (const auto& panel : panels) {
        for (const auto& [ready, watched] : hosts) {
            SCOPED_TRACE(fmt::format("{}, video ready {}, watched {}", panel.accept, ready, watched));
            StartOver();
            host->videoIsReady = ready;
            host->videoIsWatched = watched;
            // The answer comes late enough for presses to land while the video is still pending.
            host->answerFrames = 120;
            panel.open();
            // Opening the panel may already have moved the counter, as the free chest does, so
            // only the difference is checked.
            const int before = panel.payments();

            // Nothing counts while the video is pending, and neither does a second answer.
            Hammer(ready ? std::vector{panel.accept, panel.decline} : std::vector{panel.accept}, 1.5f);
            RunSeconds(0.7f);
            // An answer nobody is waiting for; it says the video was watched, yet it must not pay.
            Host::Answer("FinishedPlayingMovieAd", "true");
            RunSeconds(5);
            EXPECT_EQ(host->Count("showRewardVideo"), ready);
            EXPECT_EQ(panel.payments() - before, watched);
            // The hint panel's counter only turns from 0 to 1, so this bound is what shows a
            // second payment of hints.
            EXPECT_LE(CommonDefine::HintCount(), Define::START_HINT_COUNT + 4);

            const int step = CommonDefine::RewardProgress();
            for (const std::string& leave : {panel.decline, std::string("LaterButton")}) {
                if (CanClick(leave)) Hammer({leave}, 0.25f);
            }
            Await("ClaimButton");
            RunSeconds(1);
            // Only an upper bound, since the meter may also have started over from zero.
            EXPECT_LE(CommonDefine::RewardProgress() - step, 1);
            EXPECT_TRUE(CanClick("ClaimButton"));
        }
    }
}

TEST_F(RewardsTest, TheTenthClearOffersASkinToWearKeepOrDecline) {
    const struct {
        std::vector<const char*> presses;
        bool unlocked, worn;
    } cases[] = {
        {{"GetOfferButton", "UseNowButton"}, true, true},
        {{"GetOfferButton", "LaterButton"}, true, false},
        {{"DeclineOfferButton"}, false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.presses.back());
        StartOver();
        OpenMeterOffer();
        // Kept before the choice, because each way out, declining included, draws another skin for
        // the next offer.
        const SkinRef offered = SkinManager::RewardForProgress();
        for (const char* button : test.presses) {
            Await(button);
            Click(button);
        }
        Await("ClaimButton");
        EXPECT_EQ(offered->Unlocked, test.unlocked);
        EXPECT_EQ(CommonDefine::EquippedSkin(), test.worn ? offered->AssetName : "Skin_1");
        EXPECT_NE(SkinManager::RewardForProgress(), offered);
        EXPECT_EQ(CommonDefine::RewardProgress(), 0);
    }
}

TEST_F(RewardsTest, TheNinthClearOffersNothingYet) {
    // One step below the value that brings the offer: this win makes it nine, and the claim button
    // must come up without a panel before it.
    CommonDefine::SetRewardProgress(8);
    Win(kPlainPosition);
    Await("ClaimButton");
    EXPECT_EQ(CommonDefine::RewardProgress(), 9);
}

}  // namespace
