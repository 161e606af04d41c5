/*
 * Plays the game with random presses for six seeds and checks that no screen traps the player and
 * that coins and position change only for a known reason. Begin sets up a run; each round then
 * romps twice and walks out to a waiting stage. Romp and WalkOut advance time only through Step,
 * directly or by way of Press, and Step compares each frame with the totals kept in _books and
 * _coins. Both random streams are seeded, so that a failing seed can be played again.
 */
#include "engine/base/random.h"
#include "engine/device/input.h"
#include "interface/screen_test.h"
#include "interface/skins/skin_manager.h"

namespace {

/// Presses whatever is on screen at any moment, under a host that keeps changing its mind, and keeps the books.
class MonkeyTest : public ScreenTest {
protected:
    static constexpr int kFirstPosition = 8;
    static constexpr int kPositions = 40;

    void Begin(int seed) {
        Restart();
        host = std::make_shared<ScriptedHost>();
        _dice = RandomStream(seed);
        Random::Seed(seed);
        // Seeds 0 and 4 start at position 1 and so pass through the early positions; the others
        // begin at 8.
        const int first = seed % 4 == 0 ? 1 : kFirstPosition;
        for (int position = first; position < first + kPositions; ++position) {
            // Even positions are frozen until the first tap and odd ones run at once, so both
            // kinds of start take turns.
            ProvideStage(position,
                         fmt::format("{}    Stage: {{TimeScaleBeforeTapToStart: {}}}", kLevers, position % 2));
        }
        CommonDefine::SetTotalCoin(_coins = Roll(6000));
        CommonDefine::SetRewardProgress(5 + Roll(5));
        Boot(first);
        // The books open only after booting, and every field not named here falls back to its
        // default.
        _books = {.lastPosition = first};
    }

    void Romp() {
        host->videoIsReady = Roll(4) > 0;
        host->videoIsWatched = Roll(3) > 0;
        host->answerFrames = std::array{1, 3, 40, 200}[Roll(4)];
        for (int move = 0; move < 60 && !HasFailure(); ++move) {
            const std::vector<UIInput::Area> areas = UIInput::Areas();
            // With nothing to press, the tap goes to a point near the corner of the screen, so
            // that time and input still move on.
            const Vec2 point = areas.empty() ? Vec2(9) : areas[Roll(static_cast<int>(areas.size()))].rect.Centre();
            // The roll gives 0 to 2 and the loop includes 0, so this makes one to three presses on
            // the same point.
            for (int press = Roll(3); press >= 0; --press) Press(point, Roll(12) == 0);
            if (Roll(30) == 0) Host::Answer("FinishLoadRewardVideo");
            for (int wait = std::array{0, 0, 5, 12, 40}[Roll(5)]; wait > 0; --wait) Step();
        }
    }

    /// Leaves every screen the plain way, until a stage waits for its first tap.
    void WalkOut() {
        // The first name that can be clicked is pressed, so the order is a priority: screens lying
        // on top are closed before retry is tried.
        constexpr std::array kExits{"CloseSettingsButton", "CloseShopButton",    "TutorialButton", "LeaveRoomButton",
                                    "LaterButton",         "DeclineOfferButton", "NoSkinButton",   "ClaimButton",
                                    "TryAgainButton",      "RetryButton",        "OpenButton0"};
        host->answerFrames = 1;
        for (int second = 0; second < 40; ++second) {
            for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) Step();
            // Five seconds have run before the walk may end, which gives late screens time to
            // appear. All three must be clickable, so nothing may be covering the start.
            if (second >= 4 && CanClick("StartOverlay") && CanClick("ShopButton") && CanClick("SettingsButton")) {
                EXPECT_EQ(TextOf("CoinCount"), std::to_string(_coins));
                return;
            }
            const auto exit = std::ranges::find_if(kExits, CanClick);
            if (exit != kExits.end()) Press(MiddleOf(*exit));
        }
        std::string left;
        for (const UIInput::Area& area : UIInput::Areas()) left += " " + area.object->Name();
        ADD_FAILURE() << "stuck at time scale " << Time::Scale() << " with" << left;
    }

private:
    int Roll(int sides) { return _dice.Range(0, sides); }
    static bool IsUp(std::string_view screen) { return Find(screen) && Find(screen)->IsActive(); }

    /// With `endStage`, the stage is won or lost right upon the click.
    void Press(Vec2 point, bool endStage = false) {
        Input::QueuePress(point);
        Step();
        Input::QueueRelease(point);
        Step();
        // Without a start overlay, or with the loading screen up, there is no stage that could be
        // ended.
        if (!endStage || !Find("StartOverlay") || IsUp("Loading")) return;
        // A frozen stage that still waits for its first tap is left alone. Otherwise three rolls
        // in four win and the rest lose.
        const bool frozen = IsUp("StartOverlay") && Time::Scale() == 0;
        if (!frozen) Manager()->SetState(Roll(4) > 0 ? EGameState::WIN : EGameState::LOSE);
    }

    /// Runs a frame, and finds a reason for every change of the coins and the position.
    void Step() {
        RunFrames(1);
        if (const Ref<GameManager> attempt = Manager(); attempt && attempt != _books.attempt) {
            _books.attempt = attempt;
            // A new attempt may begin only after the last advance was paid, because the flag is
            // still set if the reward never came.
            EXPECT_FALSE(_books.clearUnpaid) << "the position moved on and nothing was paid";
        }
        // The position is checked before the coins, so that a win and its payment falling in the
        // same frame are matched.
        if (const int advance = CommonDefine::CurrentStage() - _books.lastPosition; advance != 0) {
            EXPECT_EQ(advance, 1);
            _books.lastPosition += advance;
            _books.clearUnpaid = true;
        }
        const int change = CommonDefine::TotalCoin() - _coins;
        if (change == 0) return;
        _coins += change;
        EXPECT_GE(_coins, 0);
        if (change < 0) {
            // The skin unlocked last is taken to be the one just bought. Prices are checked for
            // common skins only.
            const SkinRef newest = SkinManager::UnlockedSkins().back();
            if (newest->Tier != Define::SkinType::Common) return;
            // The price rises with each purchase: 900, then 1080, then 1260.
            EXPECT_EQ(-change, 900 + 180 * _books.bought);
            // One common skin is owned from the start, so after the first purchase two must be
            // unlocked. The count goes up here, after the price check has used the old value.
            EXPECT_EQ(std::ranges::count_if(SkinManager::SkinsOf(newest->Tier), &Skin::Unlocked), ++_books.bought + 1);
        } else if (IsUp("Shop")) {
            EXPECT_EQ(change, 200);
            // Coins gained in the shop must be backed by a video: there can never be more payments
            // than videos asked for.
            EXPECT_LE(++_books.videosPaid, host->Count("showRewardVideo"));
        } else if (IsUp("PrizeRoom")) {
            EXPECT_LE(++_books.chestsPaid, CommonDefine::PrizeBoxOpenned());
        } else {
            EXPECT_THAT(change, testing::AnyOf(100, 300));
            // Taking the flag down while reading it lets each advance pay once; a second payment
            // would find it already cleared.
            EXPECT_TRUE(std::exchange(_books.clearUnpaid, false));
        }
    }

    struct {
        int lastPosition = 0;
        Ref<GameManager> attempt;
        bool clearUnpaid = false;
        int bought = 0, videosPaid = 0, chestsPaid = 0;
    } _books;
    int _coins = 0;
    RandomStream _dice;
};

TEST_F(MonkeyTest, NoScreenSticksAndEveryCoinIsAccountedFor) {
    for (int seed = 0; seed < 6 && !HasFailure(); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Begin(seed);
        for (int round = 0; round < 4 && !HasFailure(); ++round) {
            Romp();
            Romp();
            WalkOut();
        }
    }
}

}  // namespace
