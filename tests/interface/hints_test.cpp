/*
 * Checks when hint markers appear, follow their targets and go away. The tests play a position or
 * a stage written in place, buy the hint through the hint button, announce steps through
 * HintIndicator, and compare the string from Markers with the expected one. A marker may need the
 * purchase, a step and a timed condition at once, so the order in which these arrive is a large
 * part of what is tested.
 */
#include "engine/tween/tween_component.h"
#include "framework/define.h"
#include "interface/hints/hint_aim.h"
#include "interface/hints/hint_indicator.h"
#include "interface/screen_test.h"

namespace {

class HintsTest : public ScreenTest {
protected:
    /// A letter for each marker, once any pop-in is over: `X` for one that shows.
    std::string Markers() {
        // This wait moves the game on, so tests that depend on timing must count 0.2 s for each
        // call.
        RunSeconds(0.2f);
        std::string markers;
        // A marker that is hidden or has lost its target still gives a dot, so the length stays
        // the number of hints.
        for (const Ref<HintAim> aim : Find("Hints")->GetAllInChildren<HintAim>())
            markers += aim->IsVisible() ? 'X' : '.';
        return markers;
    }
};

TEST_F(HintsTest, ABoughtHintSurvivesARetryButNotAQuit) {
    SaveToDisk();
    Play(kPlainPosition);
    EXPECT_EQ(Markers(), ".");
    Click("HintButton");
    EXPECT_EQ(Markers(), "X");
    EXPECT_TRUE(Near(Find("HintMarker1")->Position(), {-4, 5, 0}));
    EXPECT_TRUE(Near(Find("HintMarker1")->LocalScale(), Vec3(1)));

    ExpectAttemptAt(kPlainPosition, [&] { Click("RetryButton"); });
    StartTap();
    EXPECT_EQ(Markers(), "X");
    EXPECT_FALSE(Find("HintButton")->IsShown());
    EXPECT_EQ(host->Count("showRewardVideo"), 1);
    // The video paid for this hint, so the stock of hints is still what a new player starts with.
    EXPECT_EQ(CommonDefine::HintCount(), Define::START_HINT_COUNT);

    Relaunch();
    StartTap();
    EXPECT_EQ(Markers(), ".");
}

TEST_F(HintsTest, TheButtonWaitsForAVideoAndOutlastsAFailedOne) {
    host->videoIsReady = false;
    Play(kPlainPosition);
    EXPECT_FALSE(CanClick("HintButton"));

    host->videoIsReady = true;
    host->videoIsWatched = false;
    host->answerFrames = 30;
    Host::Answer("FinishLoadRewardVideo");
    Click("HintButton");
    // This tap comes while the answer to the first video is still due, and it must not ask for
    // another.
    Tap(MiddleOf("HintButton"));
    RunSeconds(1);
    EXPECT_EQ(host->Count("showRewardVideo"), 1);
    EXPECT_EQ(Markers(), ".");

    host->videoIsWatched = true;
    Click("HintButton");
    RunSeconds(1);
    EXPECT_EQ(Markers(), "X");
}

TEST_F(HintsTest, AVideoThatEndsAfterTheWinBuysNothingForTheNextPosition) {
    Play(kPlainPosition);
    host->answerFrames = 30;
    Click("HintButton");
    // The win arrives before the video's answer, 30 frames late. A purchase credited to whatever
    // position is current by then would land on the next one.
    Manager()->SetState(EGameState::WIN);
    RunSeconds(1);
    EXPECT_FALSE(CommonDefine::IsShowHintForStage(kPlainPosition + 1));
}

TEST_F(HintsTest, StepMarkersWaitForBothTheirStepAndThePurchase) {
    Play(kPlainPosition, "hints: [Lever0, {on: Lever1, step: 2}, {on: Lever2, step: 3}]");
    // The step is announced before the purchase and must be remembered. After the click, the
    // marker without a step and the one for step 2 show together, while the third still waits for
    // step 3.
    HintIndicator::ShowAimByIndex(2);
    EXPECT_EQ(Markers(), "...");
    Click("HintButton");
    EXPECT_EQ(Markers(), "XX.");
    ShootAt("Lever0");
    ShootAt("Lever1");
    EXPECT_EQ(Markers(), "...");
    // Markers must come up even while game time stands still.
    Time::SetScale(0);
    HintIndicator::ShowAimByIndex(3);
    EXPECT_EQ(Markers(), "..X");
}

TEST_F(HintsTest, AMarkerFollowsItsTargetAndGoesWithIt) {
    Play(kPlainPosition, "hints: [Lever0, {on: Lever1, hideStep: 4}, {on: Lever2, hideStep: 2}]");
    Click("HintButton");
    Find("Lever0")->SetPosition({0, 8, 0});
    EXPECT_EQ(Markers(), "XXX");
    // The marker stands one unit above its target: the lever is now at height 8, the marker at 9.
    EXPECT_TRUE(Near(Find("HintMarker1")->Position(), {0, 9, 0}));

    Hide(Find("Lever0"));
    EXPECT_EQ(Markers(), ".XX");
    Destroy(Find("Lever1"));
    EXPECT_EQ(Markers(), "..X");
    // Only the third marker has 2 as its hide step. The other two are already gone, through a
    // hidden and a destroyed target.
    HintIndicator::HideAimByIndex(2);
    EXPECT_EQ(Markers(), "...");
}

TEST_F(HintsTest, AMarkerOnARopeFollowsTheRopeWhenItsEndsMove) {
    PlayStage(R"(
Stage: {}
objects:
  - {name: Left, at: [-2, 9]}
  - {name: Right, at: [2, 9]}
  - {name: Line, use: tap_rope, from: Left, to: Right}
hints: [Line]
)");
    Click("HintButton");
    EXPECT_EQ(Markers(), "X");
    const Vec3 before = Find("HintMarker1")->Position();
    Find("Left")->SetPosition({1, 9, 0});
    Find("Right")->SetPosition({5, 9, 0});
    EXPECT_EQ(Markers(), "X");
    // Both ends moved by 3 along x, from -2 to 1 and from 2 to 5, so the marker's spot on the rope
    // must move by 3 as well.
    EXPECT_TRUE(Near(Find("HintMarker1")->Position(), before + Vec3{3, 0, 0}));
}

TEST_F(HintsTest, AHiddenMarkerLeavesEveryEventThatItJoined) {
    Play(kPlainPosition, "hints: [{on: Lever0, step: 2, hideStep: 2}]");
    HintIndicator::ShowAimByIndex(2);
    Click("HintButton");
    EXPECT_EQ(Markers(), "X");
    // The marker listens for its step, its hide step and the lever's switch. If it stayed joined
    // to any of them after being hidden, a later announcement would still reach it.
    Hide(Find("HintMarker1"));
    EXPECT_FALSE(HintIndicator::ShowAimManualDelegate.HasHandlers());
    EXPECT_FALSE(HintIndicator::HideAimDelegate.HasHandlers());
    EXPECT_FALSE(Find<SwitchObject>("Lever0")->SwitchEvent.HasHandlers());
}

TEST_F(HintsTest, AZoneShowsItsMarkerOnlyWhileTheMoverIsDueInside) {
    // It will be in the zone half a second ahead from 1.5 s to 2.5 s, and again from 4.5 s to 5.5 s on its way back.
    PlayStage(R"(
Stage: {}
objects:
  - {name: Lever, use: lever}
  - {name: Mover, at: [-2.5, 8], PositionTween: {by: [4, 0], duration: 4, style: back_and_forth, enabled: false}}
hints: [{on: Lever, when: {watched: Mover, at: [0, 8], size: 1, lead: 0.5}}]
)");
    Click("HintButton");
    Find<TweenComponent>("Mover")->PlayForward();
    std::string seen;
    // With the 0.2 s inside Markers, the looks fall at 1.2, 1.7, 2.8 and 4.7 s. The second and the
    // fourth lie within the two spans given above, hence the pattern of dots and crosses.
    for (const float wait : {1.0f, 0.3f, 0.9f, 1.7f}) {
        RunSeconds(wait);
        seen += Markers();
    }
    EXPECT_EQ(seen, ".X.X");

    ShootAt("Lever");
    EXPECT_EQ(Markers(), ".");
}

TEST_F(HintsTest, ATimedMarkerWaitsForItsStepWhichAContactCanAnnounce) {
    PlayStage(R"(
Stage: {}
objects:
  - {name: Lever, use: lever}
  - {name: Ball, use: ball, at: [5, 9], body: dynamic}
  - {use: zone, at: [5, 2], ContactCalls: {with: Ball, hintStep: 2}}
hints:
  - {on: Lever, step: 2, when: {watched: Lever}}
  - {on: Lever, step: 2, when: {watched: Lever, facing: 180}}
)");
    Click("HintButton");
    EXPECT_EQ(Markers(), "..");
    // The ball falls from height 9 into the zone at 2, and that contact announces step 2. The
    // first marker then shows, while the second also asks for a facing of 180, which the untouched
    // lever does not have.
    RunSeconds(2);
    EXPECT_EQ(Markers(), "X.");
}

}  // namespace
