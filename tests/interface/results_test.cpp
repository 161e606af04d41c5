/*
 * Forces stages to end in a win or a loss and checks what the result screen pays, reports and
 * leads to. The stage tests start a small stage, set the end state on the manager and press
 * buttons as a player would. Where a claim or a retry should follow, they wait for the manager to
 * be replaced, which marks the new attempt. The scripted host counts the calls made to it and
 * answers a video or an ad after a set number of frames.
 */
#include "framework/saving/user_data.h"
#include "interface/rewards/collect_gem_effect.h"
#include "interface/screen_test.h"

namespace {

class ResultsTest : public ScreenTest {
protected:
    // Sets the end state directly, so no stage has to be solved, and waits half a second beyond
    // the moment the button first takes a click.
    void WinAndWaitForClaim(int position) {
        Play(position);
        Manager()->SetState(EGameState::WIN);
        ASSERT_TRUE(RunUntil([] { return CanClick("ClaimButton"); }));
        RunSeconds(0.5f);
    }
};

TEST_F(ResultsTest, AClearIsClaimedAndLeadsToTheNextPosition) {
    WinAndWaitForClaim(kPlainPosition);
    EXPECT_EQ(TextOf("ClearedNumber"), "4");
    EXPECT_FALSE(Find("RetryButton")->IsShown() || Find("Magazine")->IsShown());
    EXPECT_FALSE(CanClick("NextButton"));
    // Read before the claim, so that the new attempt shows as exactly one more play.
    const int plays = UserData::PlayCount();

    ExpectAttemptAt(kPlainPosition + 1, [&] { Click("ClaimButton"); });
    EXPECT_EQ(TextOf("StageLabel"), "STAGE 5");
    EXPECT_EQ(TextOf("CoinCount"), "100");
    EXPECT_EQ(UserData::PlayCount(), plays + 1);
}

TEST_F(ResultsTest, ALossIsRetriedOnceAtTheSamePosition) {
    Play(kPlainPosition);
    // The late answer leaves time for a second tap while the first is still pending; both together
    // must bring one ad and one reload.
    host->answerFrames = 200;
    Manager()->SetState(EGameState::LOSE);
    ExpectAttemptAt(kPlainPosition, [&] {
        Click("TryAgainButton");
        RunSeconds(1.5f);
        Tap(MiddleOf("TryAgainButton"));
    });
    EXPECT_EQ(host->Count("showOptionalAd"), 1);
    EXPECT_TRUE(Manager()->IsPresRetry);
    EXPECT_EQ(CommonDefine::TotalCoin(), 0);
}

TEST_F(ResultsTest, AClearPaysOnceAndGoesOnOnceHoweverItIsPressedAndAnswered) {
    // A plain claim pays 100 and a watched video 300, while a video left unwatched still pays the
    // plain 100. Each is tried with a quick and a slow answer.
    const struct {
        const char* first;
        bool watched;
        int answerFrames;
        int coins;
    } cases[] = {
        {"ClaimButton", true, 1, 100},       {"ClaimButton", true, 200, 100},
        {"ClaimVideoButton", true, 1, 300},  {"ClaimVideoButton", true, 200, 300},
        {"ClaimVideoButton", false, 1, 100}, {"ClaimVideoButton", false, 200, 100},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{}, watched {}, {} frames", test.first, test.watched, test.answerFrames));
        Restart();
        // A new host starts its counts at zero, which the check for exactly one ad per case relies
        // on.
        host = std::make_shared<ScriptedHost>();
        host->videoIsWatched = test.watched;
        WinAndWaitForClaim(kPlainPosition);
        host->answerFrames = test.answerFrames;
        const std::array buttons{MiddleOf("ClaimButton"), MiddleOf("ClaimVideoButton")};
        const Ref<GameManager> old = Manager();

        Tap(MiddleOf(test.first));
        // The reference turns empty once the old manager is gone, so the taps end there and do not
        // reach the next stage.
        for (int press = 0; old && press < 400; ++press) Tap(buttons[press % 2]);
        ASSERT_TRUE(RunUntilReloaded(old));
        EXPECT_EQ(CommonDefine::TotalCoin(), test.coins);
        EXPECT_EQ(CommonDefine::CurrentStage(), kPlainPosition + 1);
        EXPECT_EQ(host->Count("showOptionalAd"), 1);
    }
}

TEST_F(ResultsTest, CoinsStopAtTheTopInsteadOfWrapping) {
    // Adding 100 would give 2,147,483,700, which is 53 past the largest int, so only 47 of the
    // coins fit.
    CommonDefine::SetTotalCoin(2'147'483'600);
    WinAndWaitForClaim(kPlainPosition);
    Click("ClaimButton");
    RunSeconds(1);
    EXPECT_EQ(CommonDefine::TotalCoin(), std::numeric_limits<int>::max());
    EXPECT_EQ(TextOf("CoinCount"), "2147483647");
}

TEST_F(ResultsTest, AStageThatEndsBeforeItsFirstTapTakesTheMenuAway) {
    // Open leaves out the starting tap that Play makes, so the menu is still up when the win
    // comes.
    Open(kPlainPosition);
    Tap(MiddleOf("ShopButton"));
    Manager()->SetState(EGameState::WIN);
    RunSeconds(4);
    for (const char* name : {"Shop", "ShopButton", "StartPrompt"}) EXPECT_FALSE(Find(name)->IsActive()) << name;
    ExpectAttemptAt(kPlainPosition + 1, [&] { Click("ClaimButton"); });
}

TEST_F(ResultsTest, TheVideoClaimWaitsForAVideo) {
    host->videoIsReady = false;
    WinAndWaitForClaim(kPlainPosition);
    Tap(MiddleOf("ClaimVideoButton"));
    EXPECT_EQ(host->Count("showRewardVideo"), 0);

    Host::Answer("FinishLoadRewardVideo");
    ExpectAttemptAt(kPlainPosition + 1, [&] { Click("ClaimVideoButton"); });
    EXPECT_EQ(CommonDefine::TotalCoin(), 300);
}

TEST_F(ResultsTest, ClearsAreReportedForTheEarlyPositionsAndEveryTenth) {
    // 50 is reported and 55 is not, and 200 still is, while 210 no longer is although it is a
    // tenth.
    const struct {
        int position;
        int levelReports;
        int milestoneReports;
    } cases[] = {{5, 1, 1}, {50, 1, 0}, {55, 0, 0}, {200, 1, 0}, {210, 0, 0}};
    for (const auto& [position, levelReports, milestoneReports] : cases) {
        Restart();
        Play(position);
        // Drops the calls made while starting, so that only those from the win are counted.
        host->TakeCalls();
        Manager()->SetState(EGameState::WIN);
        const std::vector<std::string> calls = host->TakeCalls();
        EXPECT_THAT(calls,
                    testing::Contains(testing::HasSubstr(fmt::format("Lv_{}_Clear", position))).Times(levelReports));
        EXPECT_THAT(calls, testing::Contains(testing::HasSubstr("_Cleared")).Times(milestoneReports));
    }
}

TEST_F(ResultsTest, ComingSoonFollowsTheLastPosition) {
    const int last = CommonDefine::MaxStage();
    Play(last);
    Manager()->SetState(EGameState::WIN);
    const Ref<GameManager> old = Manager();
    // This position has a prize room too, so a chest is opened and the room left before the claim.
    for (const char* button : {"OpenButton0", "LeaveRoomButton", "ClaimButton"}) Click(button);
    ASSERT_TRUE(RunUntilReloaded(old));
    RunSeconds(1);
    EXPECT_TRUE(Find("ComingSoon")->IsActive());
    EXPECT_TRUE(Near(Find("ComingSoon")->LocalScale(), Vec3(1)));
    EXPECT_EQ(TextOf("ClearedNumber"), std::to_string(last));
    EXPECT_FALSE(CanClick("StartOverlay") || CanClick("ClaimButton"));
    EXPECT_TRUE(CanClick("SettingsButton"));
}

TEST_F(ResultsTest, FlyingCoinsAreLimitedToTheirPoolAndReportTheLastArrival) {
    const Ref<SceneObject> effect = Place(R"(
        CollectGemEffect: {poolSize: 4, gemTemplate: Coin, source: ., destination: Purse, spreadRange: 1,
                           onEnded: {on: Purse, call: SetActive, with: true}}
        objects: [{name: Coin, active: false}, {name: Purse, at: [5, 5], active: false}])");
    // The effect itself is taken off the count. The purse stays inactive until the last coin
    // lands, so it does not count as flying before then.
    const auto flying = [&] { return effect->Subtree(Search::Active).size() - 1; };
    effect->Get<CollectGemEffect>()->Trigger(25);
    EXPECT_EQ(flying(), 4);
    RunSeconds(1.5f);
    EXPECT_EQ(flying(), 1);
    EXPECT_FALSE(Find("Purse")->IsShown());
    RunSeconds(0.3f);
    EXPECT_TRUE(Find("Purse")->IsShown());
    EXPECT_TRUE(Near(effect->Children().back()->Position(), {5, 5, 0}));
}

}  // namespace
