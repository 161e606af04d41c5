/*
 * Checks the traffic between the game and its host in both directions. Requests made through the
 * managers are recorded by the host as text, name and arguments together, and compared with what
 * is expected. Answers travel the other way through Answer, which sends one by method name and
 * runs a frame. ConsentTest builds on this with a stage booted while the host asks for consent,
 * then clicks through the dialog and compares the reports with the stored choice. TakeCalls
 * empties the record, so it is called wherever earlier calls would blur a check.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/store/store.h"
#include "engine/ui/ui_label.h"
#include "framework/consent/gdpr_controller.h"
#include "framework/native/ad_manager.h"
#include "framework/native/common_native_manager.h"
#include "framework/native/ranking_manager.h"
#include "framework/native/share_manager.h"
#include "framework/saving/user_data.h"
#include "framework/settings/cache_data.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using RewardType = AdManager::RewardType;

namespace {

class BridgeTest : public GameTest {
protected:
    // Runs a frame after the answer, so that its effects can be checked on the next line.
    void Answer(std::string method, std::string argument = "") {
        Host::Answer(std::move(method), std::move(argument));
        RunFrames(1);
    }
};

TEST_F(BridgeTest, EveryRequestCrossesUnderItsName) {
    BootScene("Title");
    EXPECT_EQ(host->className, "com.example.quendrix.CommonPlugin");
    EXPECT_THAT(host->TakeCalls(), ElementsAre("updateAd(0)", "checkCanShowGDPR()", "updateAd(0)"));

    // The play count that the session and play count reports below carry as 20.
    UserData::SetPlayCount(20);
    const Ref<AdManager> ads = AdManager::Instance();
    const Ref<CommonNativeManager> common = CommonNativeManager::Instance();
    const Ref<RankingManager> ranking = RankingManager::Instance();
    // Each request is paired with the one call it must cause. A score with a fraction goes out in
    // hundredths, cut off, so 3.456 becomes 345, while a whole 7 stays 7. As a double, 0.29 * 100
    // lies just under 29, yet 29 must arrive. The form that names its board sends no hundredths:
    // -3.9 is cut towards zero to -3.
    const std::pair<std::string, std::function<void()>> requests[] = {
        {"updateAd(10000)", [&] { ads->UpdateAdWithPause(true); }},
        {"updateAd(1)", [&] { ads->UpdateAdWithPause(false); }},
        {"updateAd(1000)", [&] { ads->UpdateAdWithTitleHelp(); }},
        {"showOptionalAd(20)", [&] { ads->ShowSplashAd(); }},
        {"showWallAd()", [&] { ads->ShowWallAd(); }},
        {"checkCanShowPopupRect(3)", [&] { ads->CheckCanShowPopupRect(3); }},
        {"showPopupRect()", [&] { ads->ShowPopupRect(); }},
        {"hidePopupRect()", [&] { ads->HidePopupRect(); }},
        {"showRewardVideo()", [&] { ads->ShowRewardVideo(RewardType::Hint); }},
        {"canShowRewardVideo()", [&] { EXPECT_TRUE(ads->CheckCanShowVideo(RewardType::Hint)); }},
        {"reportRetentionCount(7)", [&] { ads->ReportRetentionCount(7); }},
        {"reportSessionPlayCount(20)", [&] { ads->ReportSessionPlayCount(); }},
        {R"(reportAnalytic("A"))", [&] { common->ReportAnalytic("A"); }},
        {R"(reportTenjinAnalytic("B"))", [&] { common->ReportTenjinAnalytic("B"); }},
        {R"(reportToFlurry("PLAY_COUNT:20"))", [&] { common->ReportPlayCountToFlurryIfneeded(); }},
        {R"(reportToFlurry("STAGE_4_CLEAR"))", [&] { common->ReportClearStageNo(4); }},
        {"showCommonWebUSA()", [&] { common->ShowCommonWeb(); }},
        {"ShowAppStoreInApp()", [&] { common->ShowAppStoreInApp(123); }},
        {"showReviewPopup()", [&] { common->ShowReviewPopUp(); }},
        {"showLeaderBoard(0)", [&] { ranking->ShowLeaderBoard(); }},
        {"reportScore(1, 7)", [&] { ranking->ReportScore(7); }},
        {"reportScore(1, 345)", [&] { ranking->ReportScore(3.456f); }},
        {"reportScore(1, 29)", [&] { ranking->ReportScore(0.29); }},
        {"reportScore(2, -3)", [&] { ranking->ReportScore(2, -3.9f); }},
    };
    for (const auto& [call, request] : requests) {
        request();
        // Taking the calls also clears them, so a request that causes a second call fails here and
        // does not disturb the next one.
        EXPECT_THAT(host->TakeCalls(), ElementsAre(call));
    }
    EXPECT_TRUE(Logged("AddAdToLeaderBoard"));

    // An unknown scene is an error and must reach no host: the record is not emptied before the
    // first count below, which allows one call only.
    ads->UpdateAdWithScene("Nowhere");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
    // Not every count is reported. Of those tried, 9, 300 and 100,000 are, like the 20 above,
    // while 11, 110 and 200,000 are not.
    for (const auto& [count, reports] : {std::pair{9, 1}, {11, 0}, {110, 0}, {300, 1}, {100'000, 1}, {200'000, 0}}) {
        UserData::SetPlayCount(count);
        common->ReportPlayCountToFlurryIfneeded();
        EXPECT_EQ(std::ssize(host->TakeCalls()), reports) << count;
    }
}

// The share must not be out after 0.9 seconds but must be after 1.1. The score of 12.5 is written
// with two decimals. After the restart in Japanese the score is back at 0.00, the web page request
// changes its name, and the share carries a screenshot.
TEST_F(BridgeTest, AShareGoesOutAfterAGameSecondInTheDevicesLanguage) {
    BootScene("Title");
    CacheData::Entity().CurrentScore = 12.5f;
    ShareManager::Instance()->Tweet(ShareLocation::Title);
    RunSeconds(0.9f);
    EXPECT_EQ(host->Count("launch"), 0);
    RunSeconds(0.2f);
    EXPECT_THAT(host->calls.back(), testing::MatchesRegex("launchTwitterWithMessage.* 12.50 .*\n#Quendrix\nhttps:.*"));

    const TemporaryFolder folder;
    Restart({.saveFolder = folder.Path(), .language = Language::Japanese});
    BootScene("Title");
    CommonNativeManager::Instance()->ShowCommonWeb();
    EXPECT_EQ(host->calls.back(), "showCommonWebJPN()");
    ShareManager::Instance()->Tweet(ShareLocation::Title);
    RunSeconds(1.1f);
    EXPECT_THAT(host->calls.back(), testing::MatchesRegex("launchTwitterWithImage.*0.00点.*/Screenshot.png\"\\)"));
}

TEST_F(BridgeTest, EveryAnswerComesBackAlsoWhileTimeStandsStill) {
    // Set before the boot, so that the host stays silent and every answer comes from the test.
    host->answers = false;
    BootScene("Title");
    Time::SetScale(0);
    const Ref<AdManager> ads = AdManager::Instance();
    std::vector<std::pair<RewardType, bool>> completed;
    std::vector<RewardType> loaded;
    int closed = 0;
    ads->Listen(AdManager::RewardVideoComplete,
                [&](RewardType type, bool paid) { completed.emplace_back(type, paid); });
    ads->Listen(AdManager::RewardVideoLoaded, [&](RewardType type) { loaded.push_back(type); });
    ads->Listen(AdManager::InterAdClose, [&] { ++closed; });

    ads->ShowRewardVideo(RewardType::PrizeBox);
    ads->ShowRewardVideo(RewardType::Hint);
    host->videoIsReady = false;
    // Asking whether a video is ready also settles which reward the loaded event will name. It
    // leaves alone the reward of the video being shown, which stays Hint.
    EXPECT_FALSE(ads->CheckCanShowVideo(RewardType::GetCoin));
    // Only the exact text "true" counts as paid; "True" and an empty argument do not. All three
    // are credited to Hint, the later of the two videos shown.
    for (const char* flag : {"true", "True", ""}) Answer("FinishedPlayingMovieAd", flag);
    Answer("FinishLoadRewardVideo");
    Answer("FinishInterstial");
    EXPECT_THAT(completed, ElementsAre(std::pair{RewardType::Hint, true}, std::pair{RewardType::Hint, false},
                                       std::pair{RewardType::Hint, false}));
    EXPECT_THAT(loaded, ElementsAre(RewardType::GetCoin));
    EXPECT_EQ(closed, 1);

    // Drops the requests made so far, so that the ad update caused by the next answer stands
    // alone.
    host->TakeCalls();
    Answer("OnInitNative", "true");
    EXPECT_TRUE(ads->IsRevewing());
    EXPECT_THAT(host->TakeCalls(), ElementsAre("updateAd(0)"));

    const Ref<AudioSource> music = Find<AudioSource>("AudioManager");
    Answer("PauseSound");
    EXPECT_EQ(music->Volume(), 0);
    Answer("ResumeSound");
    EXPECT_EQ(music->Volume(), 1);

    // The title scene has no dialog to open, so the request ends in a log line.
    Answer("ShowGDRP");
    EXPECT_TRUE(Logged("no consent dialog"));
}

class ConsentTest : public BridgeTest {
protected:
    void SetUp() override {
        SaveToDisk();
        // The host asks for consent during this first boot only. It is switched off again
        // afterwards, so that a relaunch does not bring up the question by itself.
        host->asksForConsent = true;
        BootStage("{}");
        host->asksForConsent = false;
        host->TakeCalls();
    }

    // Reads the two stored numbers together: 0 and 1 before an answer, 1 and 2 once everything is
    // accepted, 1 and 1 when adverts are refused.
    static std::pair<int, int> ShowAndHave() { return {Store::GetInt("SHOW_GDPR"), Store::GetInt("HAVE_GDPR")}; }
};

TEST_F(ConsentTest, AcceptingOnAnEarlyPageAcceptsEverything) {
    EXPECT_EQ(ShowAndHave(), std::pair(0, 1));
    for (const char* button : {"LearnMoreButton", "ChooseButton", "AnalyticsSwitch", "BackToDetailsButton"})
        Click(button);
    // Accepting on this page overrides the analytics switch turned off a moment ago, so both
    // reports carry 1. The exact list also shows that no click fell through to the stage beneath.
    Click("AcceptDetailsButton");
    EXPECT_THAT(host->calls, ElementsAre("reportGDPRAnalytic(1)", "reportGDPRAds(1)")) << "and no start tap";
    EXPECT_EQ(ShowAndHave(), std::pair(1, 2));
    EXPECT_FALSE(IsActive(Find("ConsentShade")));
    EXPECT_FALSE(IsActive(Find("PrivacyButton")));
}

TEST_F(ConsentTest, ARefusalIsReportedAndCanBeChangedInALaterRun) {
    for (const char* button : {"LearnMoreButton", "ChooseButton", "AdvertsSwitch", "ConfirmButton"}) Click(button);
    // With something refused, the confirm button reports nothing yet; the choice goes out when it
    // is saved on the next click.
    EXPECT_THAT(host->calls, IsEmpty());
    Click("SaveChoicesButton");
    EXPECT_THAT(host->calls, ElementsAre("reportGDPRAnalytic(1)", "reportGDPRAds(0)"));
    EXPECT_EQ(ShowAndHave(), std::pair(1, 1));

    Relaunch();
    Click("PrivacyButton");
    host->TakeCalls();
    // The dialog opens with both switches on, not with the earlier refusal. Confirmed as it
    // stands, it reports at once and replaces the stored choice.
    Click("ConfirmButton");
    EXPECT_THAT(host->calls, ElementsAre("reportGDPRAnalytic(1)", "reportGDPRAds(1)"));
    EXPECT_EQ(ShowAndHave(), std::pair(1, 2));
}

TEST_F(ConsentTest, PagesAndMarksStayInStep) {
    const Ref<GDPRController> dialog = GDPRController::Instance();
    dialog->Back();
    EXPECT_TRUE(IsActive(Find("WelcomePage")));
    // More steps than there are pages. The position must stop at the last one, or a single step
    // back would not reach the page with the switches.
    for (int turns = 0; turns < 9; ++turns) dialog->Next();
    dialog->Back();
    Click("AnalyticsSwitch");
    EXPECT_TRUE(IsActive(Find("MarkOff")));
    // Showing the dialog again turns the switch back on, and the mark must follow it.
    Answer("ShowGDRP");
    EXPECT_TRUE(IsActive(Find("MarkOn")));
    EXPECT_FALSE(IsActive(Find("MarkOff")));
}

TEST_F(ConsentTest, OnlyWebAddressesAreOpened) {
    Click("LearnMoreButton");
    Click("PrivacyLink");
    // None of these may open: another scheme, a command line option, a scheme that merely begins
    // like https, a space inside or in front, and no text at all. The label's own text is what
    // gets opened, so changing it is enough to try them.
    for (const char* text : {"file:///etc/passwd", "--help", "httpsx://a", "http://a b", " https://a", ""}) {
        Find<UILabel>("PrivacyLink")->SetText(text);
        Click("PrivacyLink");
    }
    // Only the first click, made with the label's original text, has opened a page.
    EXPECT_THAT(host->openedPages, ElementsAre("https://example.com/quendrix/privacy"));
}

}  // namespace
