/*
 * Checks the skin shop from prices and page turns to what is saved and worn afterwards. A test
 * first writes the owned skins and coins, then boots a stage with two people in it, opens the shop
 * with game time stopped, and presses, swipes or picks. Results are read from the saved values,
 * the catalogue and the models the people wear. The last test forks, so that two games share one
 * save folder, and uses a pair of pipes to make them take turns.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "engine/device/input.h"
#include "engine/store/store_file.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_sprite.h"
#include "engine/visual/skinned_renderer.h"
#include "framework/utility/string_extensions.h"
#include "interface/screen_test.h"
#include "interface/skins/skin_manager.h"
#include "interface/skins/skin_object.h"

namespace {

class ShopTest : public ScreenTest {
protected:
    // One person is a target and the other an ally, so a test can tell that only the target
    // changes clothes.
    static constexpr char kPeople[] =
        "{frame: {centre: [0, 5], width: 14}, objects: [{name: Villain, use: target}, {name: Friend, use: ally, at: "
        "[4, 0]}]}";

    /// The player has the first so many skins.
    static void Own(int skins, int coins) {
        // Numbering starts at one, so two skins are stored as Skin_1 and Skin_2. The tests call
        // this before the stage boots.
        std::vector<std::string> names;
        for (int number = 1; number <= skins; ++number) names.push_back(fmt::format("Skin_{}", number));
        CommonDefine::SetUnlockedSkins(names);
        CommonDefine::SetTotalCoin(coins);
    }

    void OpenShop() {
        BootStage(kPeople);
        RunSeconds(0.5f);
        // With game time stopped, the shop's own animations have to run on unscaled time, or the
        // waits that follow would never see them finish.
        Time::SetScale(0);
        Press("ShopButton");
    }

    void Press(std::string_view button) {
        Click(button);
        RunSeconds(1);
    }

    // Drags across the window over several frames, so the shop sees a movement and not one jump:
    // -200 pixels passes through 0, -60, -120 and -200. A negative distance leads to the next
    // page.
    void Swipe(float pixels) {
        const Vec2 start = UICamera::WorldToScreen(Find("ShopWindow")->Position());
        Input::QueuePress(start);
        for (const float share : {0.0f, 0.3f, 0.6f, 1.0f}) {
            RunFrames(1);
            Input::QueueMove(start + Vec2(pixels * share, 0));
        }
        // Lets the last move be handled before the finger is lifted.
        RunFrames(1);
        Input::QueueRelease(start + Vec2(pixels, 0));
        RunSeconds(1);
    }

    // Taps the place whether or not the skin can be chosen, so it also serves to try a locked one.
    void Pick(std::string_view skin) { Tap(Find(skin)->GetInChildren<UITouchArea>()->ScreenRect().Centre()); }

    // Compares the model only; the colouring is not looked at.
    static bool Wears(std::string_view person, std::string_view skin) {
        return Find(person)->GetInChildren<SkinnedRenderer>()->GetModel() == SkinManager::GetSkinObject(skin)->Mesh;
    }
};

TEST_F(ShopTest, EveryTierHasNineSkinsThatFitThePersonInThreeColourings) {
    const Ref<SkinnedRenderer> figure = Place("{use: target}")->GetInChildren<SkinnedRenderer>();
    SkinManager::InitSkins();
    EXPECT_EQ(figure->GetModel(), SkinManager::GetSkinObject(SkinManager::DefaultSkin())->Mesh);
    std::map<Define::SkinType, int> tiers;
    for (const SkinRef& skin : SkinManager::AllSkins()) {
        SCOPED_TRACE(skin->AssetName);
        ++tiers[skin->Tier];
        EXPECT_EQ(skin->Unlocked, skin->AssetName == "Skin_1");
        const SkinObject& object = *SkinManager::GetSkinObject(skin);
        const Mesh& mesh = object.Mesh.GetMesh();
        // The mesh names its bones, and each has to exist under the person, or that part of the
        // skin could not follow the figure.
        for (const std::string& bone : mesh.bones) EXPECT_TRUE(figure->Object()->Parent()->FindDescendant(bone));
        for (int variant = 0; variant < 3; ++variant) {
            // Goes round the three colourings as 0 with 1, 1 with 2 and 2 with 0, so each pair has
            // to differ on at least one surface.
            const Material one = object.MaterialOf(variant), next = object.MaterialOf((variant + 1) % 3);
            EXPECT_TRUE(
                std::ranges::any_of(mesh.surfaces, [&](const Surface& s) { return one.Paint(s) != next.Paint(s); }));
        }
    }
    EXPECT_THAT(tiers, testing::AllOf(testing::SizeIs(5), testing::Each(testing::Pair(testing::_, 9))));
}

TEST_F(ShopTest, ARandomUnlockIsPaidOnceAndWornByTheTargetFromThenOn) {
    // Turned on before any value is set, so that the relaunch below finds them on disk.
    SaveToDisk();
    Own(1, 2000);
    OpenShop();
    // Unlock, the coin video and close are tapped in turn while the choice is still hopping from
    // skin to skin; only the very first tap may count.
    const std::array presses{MiddleOf("UnlockButton"), MiddleOf("GetCoinsButton"), MiddleOf("CloseShopButton")};
    for (int press = 0; press < 30; ++press) Tap(presses[press % presses.size()]);
    Swipe(-300);
    RunSeconds(1.5f);
    // 2000 less the first price of 900. The 1100 left would cover the next price of 1080, so a
    // second purchase was not prevented by a lack of coins.
    EXPECT_EQ(TextOf("CoinCount"), "1100");
    EXPECT_EQ(Find("UnlockButton")->FindDescendant("Price")->Get<UILabel>()->Text(), "1080");
    ASSERT_EQ(SkinManager::UnlockedSkins().size(), 2);
    const std::string won = SkinManager::UnlockedSkins().back()->AssetName;
    EXPECT_TRUE(Wears("skin_booth", won));

    Press("CloseShopButton");
    EXPECT_TRUE(CanClick("ShopButton"));
    EXPECT_TRUE(Wears("Villain", won));
    EXPECT_FALSE(Wears("Friend", won));

    Relaunch();
    EXPECT_TRUE(Wears("Villain", won));
    EXPECT_EQ(CommonDefine::TotalCoin(), 1100);
}

TEST_F(ShopTest, QuittingDuringTheHopsKeepsTheSkinThatWasPaidFor) {
    SaveToDisk();
    Own(1, 900);
    OpenShop();
    Click("UnlockButton");
    // Comes straight after the press, before the hops can end, so the payment and the skin must
    // both have been saved by then.
    Relaunch();
    EXPECT_EQ(CommonDefine::TotalCoin(), 0);
    EXPECT_EQ(SkinManager::UnlockedSkins().size(), 2);
}

TEST_F(ShopTest, AReloadDuringTheHopsStillRaisesThePrice) {
    Own(1, 900);
    OpenShop();
    Click("UnlockButton");
    // The answer reloads the stage in the middle of the hops. The helper also checks that the time
    // scale, set to zero by OpenShop, is back at one.
    ExpectAttemptAt(kPlainPosition, [] { Host::Answer("FinishInterstial"); });
    EXPECT_EQ(SkinManager::UnlockCommonPrice(), 1080);
}

TEST_F(ShopTest, AnIconsUnlockAnimationSparklesOnItAndThenShowsTheSkin) {
    OpenShop();
    const Ref<SceneObject> icon = Find("Skin_5");
    icon->Send("PlayUnlockAnimation");
    // Early in the animation the icon is still shrunk; half a second later it is at full size and
    // shows its portrait.
    RunSeconds(0.05f);
    EXPECT_LT(icon->LocalScale().x, 1);
    EXPECT_TRUE(Find("UnlockSparkles")->IsActive() && Near(Find("UnlockSparkles")->Position(), icon->Position()));
    RunSeconds(0.5f);
    EXPECT_TRUE(Near(icon->LocalScale(), Vec3(1)));
    EXPECT_EQ(icon->FindDescendant("Portrait")->Get<UISprite>()->SpriteName(), "Skin_5");
}

TEST_F(ShopTest, APageSellsOnlyWhatIsOpenAffordableAndStillLocked) {
    // The first page asks 900 plus 180 for each skin owned beyond the first: with eight owned, 900
    // + 7 * 180 = 2160. 899 coins are one too few, and nine owned leave nothing to sell. The
    // second page opens at six owned and asks 1800; with eleven, two of which are its own, it asks
    // 2520. The last two pages sell nothing for coins.
    const struct {
        int owned, coins, page;
        const char* title;
        bool notice;
        int paid;
    } cases[] = {
        {1, 899, 0, "COIN", false, 0},        {8, 9000, 0, "COIN", false, 2160}, {9, 9000, 0, "COIN", false, 0},
        {5, 9000, 1, "COIN", true, 0},        {6, 9000, 1, "COIN", false, 1800}, {11, 9000, 1, "COIN", false, 2520},
        {6, 9000, 3, "PRIZE ROOM", false, 0}, {6, 9000, 4, "SPECIAL", false, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} skins, page {}", test.owned, test.page));
        Restart();
        Own(test.owned, test.coins);
        OpenShop();
        // Swipes on even steps and presses the button on odd ones, so both ways of turning a page
        // are used.
        for (int page = 0; page < test.page; ++page) page % 2 ? Press("NextPageButton") : Swipe(-200);
        EXPECT_EQ(TextOf("TierTitle"), test.title);
        EXPECT_EQ(Find("TierNotice")->IsShown(), test.notice);
        EXPECT_EQ(CanClick("PreviousPageButton"), test.page > 0);
        EXPECT_EQ(CanClick("NextPageButton"), test.page < 4);
        if (CanClick("UnlockButton")) Click("UnlockButton");
        RunSeconds(4);
        EXPECT_EQ(test.coins - CommonDefine::TotalCoin(), test.paid);
        // The comparison adds one exactly when something was paid.
        EXPECT_EQ(SkinManager::UnlockedSkins().size(), test.owned + (test.paid > 0));
    }
}

TEST_F(ShopTest, AFullPageChargesNothingAndAnUnknownSkinOpensTheFirstPage) {
    // This skin names no tier and sorts after the others. The full first page must not charge for
    // it, and the purchase on the page after must bring this very skin.
    Resources::Provide("Skin/Tenth", "{AssetName: Tenth, Index: 99}");
    Own(9, 9000);
    // No asset has this name, so the shop has no page of the worn skin to open on and must start
    // at the first.
    CommonDefine::SetEquippedSkin("Retired");
    OpenShop();
    Press("UnlockButton");
    EXPECT_EQ(CommonDefine::TotalCoin(), 9000);
    Press("NextPageButton");
    Press("UnlockButton");
    EXPECT_EQ(CommonDefine::EquippedSkin(), "Tenth");
}

TEST_F(ShopTest, OnlyOwnedSkinsCanBePickedAndTheDevelopersSwitchSavesNothing) {
    Own(2, 0);
    OpenShop();
    Pick("Skin_2");
    Pick("Skin_3");
    EXPECT_EQ(SkinManager::EquippedSkin()->AssetName, "Skin_2");

    // With the switch on, a locked skin can be worn. The catalogue then reports it as worn, while
    // the saved name stays at the last skin picked without the switch.
    Find("Developer")->Send("OnUI");
    Click("AllSkinsButton");
    Pick("Skin_3");
    EXPECT_EQ(SkinManager::EquippedSkin()->AssetName, "Skin_3");
    EXPECT_EQ(CommonDefine::EquippedSkin(), "Skin_2");
}

TEST_F(ShopTest, TheVideoPaysOnceAndOnlyWhenWatched) {
    for (const auto& [ready, watched] : {std::pair{false, false}, {true, false}, {true, true}}) {
        Restart();
        host->videoIsReady = ready;
        host->videoIsWatched = watched;
        host->answerFrames = 60;
        // 200 short of the first price, which is just what one video pays, so the unlock button
        // can only be pressed after a watched one.
        Own(1, 700);
        OpenShop();
        for (int press = 0; press < 10; ++press) Tap(MiddleOf("GetCoinsButton"));
        RunSeconds(1);
        // A stray second answer, which must add nothing in any of the three cases.
        Host::Answer("FinishedPlayingMovieAd", "true");
        RunSeconds(0.1f);
        EXPECT_EQ(CommonDefine::TotalCoin(), watched ? 900 : 700);
        EXPECT_EQ(CanClick("UnlockButton"), watched);
        Press("CloseShopButton");
        EXPECT_TRUE(CanClick("StartOverlay"));
    }
}

TEST_F(ShopTest, FromTheClearScreenItOpensOnWhatIsForSaleAndLeadsToTheNextStage) {
    // The first tier is full, so the second is what is for sale. The claim adds 100 to the 1700,
    // which makes its price of 1800 exactly and leaves zero.
    Own(9, 1700);
    ProvideStage(kPlainPosition + 1, kPeople);
    PlayStage(kPeople);
    Manager()->SetState(EGameState::WIN);
    for (const char* button : {"ClaimButton", "GetSkinButton", "UnlockButton"}) {
        ASSERT_TRUE(RunUntil([button] { return CanClick(button); })) << button;
        RunSeconds(0.8f);
        Click(button);
    }
    RunSeconds(4);
    EXPECT_EQ(CommonDefine::TotalCoin(), 0);
    EXPECT_EQ(SkinManager::EquippedSkin()->Tier, Define::SkinType::CommonPlus);
    EXPECT_FALSE(SkinManager::HasShownGetSkin());
    // Opened from the clear screen, the shop closes into the next stage and not back to the menu.
    ExpectAttemptAt(kPlainPosition + 1, [&] { Click("CloseShopButton"); });
    EXPECT_TRUE(Wears("Villain", CommonDefine::EquippedSkin()));
}

/// One way of a pipe between two processes, closed with the object.
class Pipe {
public:
    // Holds two descriptors, the reading end first. An end set to -1 has been closed already, and
    // the destructor passes over it.
    Pipe() {
        if (pipe(_ends) != 0) throw std::runtime_error("no pipe");
    }
    ~Pipe() {
        for (const int end : _ends) {
            if (end >= 0) close(end);
        }
    }
    // A copy would close the same descriptors a second time.
    Pipe(const Pipe&) = delete;

    /// This process writes, the other reads.
    void Writes() { close(std::exchange(_ends[0], -1)); }
    // The reader has to give up its own writing end: a read reports the end only when no process
    // holds one any more.
    void Reads() { close(std::exchange(_ends[1], -1)); }

    // Sends the length in four bytes and then the text, so that \"won\" goes out as a 3 and three
    // bytes. Both sides run the same program, so the byte order agrees.
    void Send(const std::string& text) {
        const uint32_t size = static_cast<uint32_t>(text.size());
        if (write(_ends[1], &size, sizeof(size)) < 0 || write(_ends[1], text.data(), size) < 0) ADD_FAILURE();
    }
    /// None once the other process is gone.
    std::optional<std::string> Receive() {
        uint32_t size = 0;
        if (read(_ends[0], &size, sizeof(size)) != sizeof(size)) return std::nullopt;
        std::string text(size, '\0');
        // A read may return less than was asked for, so it goes on until the whole text is there.
        for (size_t done = 0; done < size;) {
            const ssize_t got = read(_ends[0], text.data() + done, size - done);
            if (got <= 0) return std::nullopt;
            done += static_cast<size_t>(got);
        }
        return text;
    }

private:
    int _ends[2] = {-1, -1};
};

class TwoGamesTest : public ShopTest {
protected:
    /// Wins the stage at hand, claims the coins, presses those buttons on the way, and plays the next position.
    void WinAndGoOn(const std::vector<const char*>& presses = {}) {
        const Ref<GameManager> old = Manager();
        Manager()->SetState(EGameState::WIN);
        for (const char* button : presses) {
            ASSERT_TRUE(RunUntil([button] { return CanClick(button); })) << button;
            RunSeconds(0.8f);
            Click(button);
        }
        ASSERT_TRUE(RunUntil([] { return CanClick("ClaimButton"); }));
        RunSeconds(0.8f);
        Click("ClaimButton");
        ASSERT_TRUE(RunUntilReloaded(old));
        RunSeconds(0.5f);
        // Leaves the next stage in play, ready for another call.
        StartTap();
        RunSeconds(1);
    }

    /// Boots the saved position, with the skin offer after a clear already seen, so that a win goes straight on.
    void BootTheSave() {
        // Neither game wins more than twice, so four positions are enough for both.
        for (int position = kPlainPosition; position < kPlainPosition + 4; ++position) ProvideStage(position, kPeople);
        Boot(kPlainPosition);
        SkinManager::SetHasShownGetSkin(true);
        RunSeconds(0.5f);
    }
};

// Two copies of the game play on one save folder at once, each from what it read at its start. The other wins twice,
// and between its wins this one buys a skin and wins once; the other's second win fills the reward meter, and it
// takes the skin offered. Every coin paid on either screen and every skin had on either reach the save.
TEST_F(TwoGamesTest, EveryCoinPaidAndEverySkinBoughtOnEitherReachesTheSave) {
    SaveToDisk();
    Own(1, 1000);
    CommonDefine::SetCurrentStage(kPlainPosition);
    CommonDefine::SetRewardProgress(8);
    RunFrames(1);
    const EngineOptions options = Engine::Options();
    // The engine goes before the fork, since a child gets only the thread that forks and shares
    // the files already open. Each side then starts a game of its own with the copied options.
    engine.reset();

    Pipe toThis, toOther;
    const pid_t other = fork();
    ASSERT_NE(other, -1);
    if (other == 0) {
        toThis.Writes();
        toOther.Reads();
        try {
            // A failed assertion returns from this function only, so the child still reaches the
            // exit below.
            [&] {
                EngineOptions its = options;
                its.seed = 2;
                Restart(its);
                BootTheSave();
                StartTap();
                // Tells that the save has been read. Neither side wins anything until both have
                // got this far.
                toThis.Send("read");
                ASSERT_TRUE(toOther.Receive());
                WinAndGoOn();
                toThis.Send("won");
                ASSERT_TRUE(toOther.Receive());
                const SkinRef offered = SkinManager::RewardForProgress();
                WinAndGoOn({"GetOfferButton", "LaterButton"});
                // Quits before reporting, so that its last values are on their way to the save
                // first.
                engine->Quit();
                toThis.Send(std::to_string(CommonDefine::TotalCoin()));
                toThis.Send(offered->AssetName);
            }();
        } catch (...) {
            _exit(2);
        }
        // Leaves at once, without going back into the test runner, which would otherwise run on in
        // the child as well. The failures travel as the exit code: 1 for a failed check, 2 for an
        // exception.
        _exit(HasFailure() ? 1 : 0);
    }
    // Closing the unused ends lets Receive come back empty if the other process dies, instead of
    // waiting for ever.
    toThis.Reads();
    toOther.Writes();
    // The raw status is zero only when the process ended normally with code 0.
    const auto ended = [other] {
        int status = -1;
        waitpid(other, &status, 0);
        return status;
    };

    Restart(options);
    BootTheSave();
    ASSERT_EQ(toThis.Receive(), "read");
    toOther.Send("read");
    ASSERT_EQ(toThis.Receive(), "won");
    Time::SetScale(0);
    Press("ShopButton");
    Press("UnlockButton");
    RunSeconds(2);
    Press("CloseShopButton");
    ASSERT_EQ(SkinManager::UnlockedSkins().size(), 2);
    const std::string bought = SkinManager::UnlockedSkins().back()->AssetName;
    toOther.Send("bought");
    StartTap();
    RunSeconds(1);
    WinAndGoOn();
    engine->Quit();

    // The two are received from left to right, in the order in which the other sends them.
    const std::optional<std::string> otherCoins = toThis.Receive(), offered = toThis.Receive();
    // The save is read only after the other process has gone, when both games have finished
    // writing.
    ASSERT_EQ(ended(), 0);
    ASSERT_TRUE(otherCoins && offered);
    // This one paid 900 and won 100, the other won 200.
    EXPECT_EQ(CommonDefine::TotalCoin(), 200);
    // It started from 1000 and knows nothing of the purchase made here, so its own screen shows
    // 1000 + 200.
    EXPECT_EQ(std::stoi(*otherCoins), 1200);
    const StoredValues saved = StoreFile(options.saveFolder + "/" + Store::kFileName).ReadAll();
    EXPECT_EQ(saved.at("total_coin"), StoredValue(1000 - 900 + 100 + 200));
    EXPECT_THAT(StringExtensions::Split(std::get<std::string>(saved.at("unlocked_skins")), "|"),
                testing::UnorderedElementsAre("Skin_1", bought, *offered));
    // The farther of the two positions is kept: the other went two on and this one went one, and
    // they are not added up.
    EXPECT_EQ(saved.at("current_stage_new_2"), StoredValue(kPlainPosition + 2));
    // Three wins from the eighth step: round the meter to the first.
    EXPECT_EQ(saved.at("reward_progress"), StoredValue(1));
}

}  // namespace
