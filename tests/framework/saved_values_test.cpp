/*
 * Checks how progress and user data are laid out in the save file and how they read back, also
 * after a late read, in other time zones and from malformed text. Values go in through
 * CommonDefine, UserData or PrefsUtility and land in Store; the tests that look at the file call
 * SaveToDisk first, then run a frame or pause before OnDisk reads it. One binary table serves
 * twice, as the expected form of a saved high score and as the source of the malformed streams.
 */
#include <gmock/gmock.h>

#include <sqlite3.h>

#include <ctime>

#include "core/common_define.h"
#include "engine/store/store.h"
#include "engine/store/store_file.h"
#include "framework/saving/base64.h"
#include "framework/saving/prefs_utility.h"
#include "framework/saving/user_data.h"
#include "framework/utility/string_extensions.h"
#include "interface/skins/skin_catalogue.h"
#include "support/game_test.h"

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

/// The table {"1": 300}, record by record.
const std::string kTableStream =
    "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0"  // header: root 1, version 1.0
    "\x0C\x02\0\0\0\x08Quendrix"                        // library 2
    "\x05\x01\0\0\0\x13Quendrix.Dictionary"             // class, object 1
    "\x02\0\0\0\x04Keys\x06Values"                      // its two members
    "\x06\x07\x08\x02\0\0\0"                            // a string array and an array of Int32, in library 2
    "\x09\x03\0\0\0\x09\x04\0\0\0"                      // references to objects 3 and 4
    "\x11\x03\0\0\0\x01\0\0\0\x06\x05\0\0\0\x01\x31"    // object 3: one string
    "\x0F\x04\0\0\0\x01\0\0\0\x08\x2C\x01\0\0"          // object 4: one Int32
    "\x0B"s;

// Swaps the first occurrence of the part for the replacement. The part must occur in the stream,
// because replace throws when find comes back with npos. Pieces that contain zero bytes need the s
// suffix, or they would end at the first zero.
std::string TableWith(const std::string& part, const std::string& replacement) {
    return std::string(kTableStream).replace(kTableStream.find(part), part.size(), replacement);
}

/// Sets the process's time zone for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        // The value is copied because setenv may overwrite the text that getenv points to. If TZ
        // was not set, the optional stays empty and the destructor unsets it again.
        if (const char* before = getenv("TZ")) _before = before;
        Set(rule);
    }
    ~TimeZone() { Set(_before); }

private:
    static void Set(const std::optional<std::string>& rule) {
        rule ? setenv("TZ", rule->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> _before;
};

class SavedValuesTest : public GameTest {
protected:
    static std::string File() { return Device::DataFolder() + "/" + Store::kFileName; }
    static StoredValues OnDisk() { return StoreFile(File()).ReadAll(); }
};

/// What each side of a late read holds: the file, or what a run that could not read it played meanwhile.
struct Side {
    int position;
    int coins;
    int hints;
    std::vector<std::string> skins;
    int hintBoughtAt;

    void Set() const {
        CommonDefine::SetCurrentStage(position);
        CommonDefine::SetTotalCoin(coins);
        CommonDefine::SetHintCount(hints);
        CommonDefine::SetUnlockedSkins(skins);
        CommonDefine::SetIsShowHintForStage(hintBoughtAt, true);
    }
};

struct LateRead {
    const char* name;
    Side file, meanwhile;
    /// Which side's position, coins and hints are kept.
    bool keepsMeanwhile;
};

class LateReadTest : public SavedValuesTest, public testing::WithParamInterface<LateRead> {};

// Another program holds the save through start-up, so the game plays on from a fresh start and reads the file when it
// lets go. The side further on keeps its progress whole; the skins and hints bought on either are kept.
TEST_P(LateReadTest, TheFurtherProgressIsKeptWholeAndNothingBoughtIsLost) {
    const LateRead& read = GetParam();
    SaveToDisk();
    read.file.Set();
    // This frame writes the file's side to disk before the rival connection locks it.
    RunFrames(1);

    sqlite3* rival = nullptr;
    sqlite3_open(File().c_str(), &rival);
    // The transaction stays open until the connection closes, so the restarted engine cannot read
    // the file.
    ASSERT_EQ(sqlite3_exec(rival, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Restart(Engine::Options());
    ASSERT_TRUE(Store::IsFailing());
    SkinCatalogue::InitSkins();
    read.meanwhile.Set();
    RunFrames(1);

    sqlite3_close(rival);
    // The first save after the file comes back, here the purchase of one more skin.
    SkinCatalogue::UnlockSkin(SkinCatalogue::AllSkins().back());
    RunFrames(1);
    ASSERT_FALSE(Store::IsFailing());

    const Side& kept = read.keepsMeanwhile ? read.meanwhile : read.file;
    std::vector<std::string> skins = read.file.skins;
    skins.insert(skins.end(), read.meanwhile.skins.begin(), read.meanwhile.skins.end());
    skins.push_back(SkinCatalogue::AllSkins().back()->AssetName);
    // The second set is built from the getters under the same keys, so the file and the running
    // game are held to the same values.
    for (const StoredValues& values : {OnDisk(), StoredValues{{"current_stage_new_2", CommonDefine::CurrentStage()},
                                                              {"total_coin", CommonDefine::TotalCoin()},
                                                              {"hint_count", CommonDefine::HintCount()}}}) {
        EXPECT_EQ(values.at("current_stage_new_2"), StoredValue(kept.position));
        EXPECT_EQ(values.at("total_coin"), StoredValue(kept.coins));
        EXPECT_EQ(values.at("hint_count"), StoredValue(kept.hints));
    }
    const std::string onDisk = std::get<std::string>(OnDisk().at("unlocked_skins"));
    for (const std::string& skin : skins) {
        EXPECT_THAT(StringExtensions::Split(onDisk, "|"), testing::Contains(skin));
        EXPECT_THAT(CommonDefine::UnlockedSkins(), testing::Contains(skin));
    }
    EXPECT_TRUE(CommonDefine::IsShowHintForStage(read.file.hintBoughtAt));
    EXPECT_TRUE(CommonDefine::IsShowHintForStage(read.meanwhile.hintBoughtAt));
}

// The fields run position, coins, hints, skins and the stage with a hint bought. Position decides
// first: in SavedFurther 9 beats 2, so the file's 2 hints stand although 5 were held meanwhile. At
// equal positions the coins decide, 160 against 60. In the last case the file's 0 hints win over
// the 3 of a fresh start, since 6 is further than 1.
INSTANTIATE_TEST_SUITE_P(
    Sides, LateReadTest,
    testing::Values(
        LateRead{"PlayedFurther", {3, 150, 1, {"Skin_1", "Skin_5"}, 2}, {5, 400, 4, {"Skin_1", "Skin_7"}, 4}, true},
        LateRead{"SavedFurther", {9, 900, 2, {"Skin_5"}, 8}, {2, 100, 5, {"Skin_7"}, 1}, false},
        LateRead{"SamePositionMoreCoinsPlayed", {4, 60, 3, {}, 3}, {4, 160, 3, {}, 2}, true},
        LateRead{"AFreshStartThatWonNothing", {6, 0, 0, {"Skin_5"}, 5}, {1, 0, 3, {}, 1}, false}),
    [](const testing::TestParamInfo<LateRead>& info) { return std::string(info.param.name); });

TEST_F(SavedValuesTest, ProgressIsStoredUnderItsKeys) {
    SaveToDisk();
    CommonDefine::SetCurrentStage(12);
    CommonDefine::SetCurrentSkin(2);
    CommonDefine::SetShouldShowHintTutorial(false);
    CommonDefine::SetIsShowHintForStage(4, true);
    CommonDefine::SetIsShowTutorialForStage(50, true);
    CommonDefine::SetTotalCoin(1250);
    CommonDefine::SetHintCount(7);
    CommonDefine::SetUnlockedSkins({"Skin_1", "Skin_9"});
    CommonDefine::SetEquippedSkin("Skin_9");
    CommonDefine::SetRewardForProgress("NULL");
    CommonDefine::SetRewardProgress(6);
    CommonDefine::SetRewardForPrizeBox("Skin_20");
    CommonDefine::SetPrizeBoxOpenned(9);
    RunFrames(1);
    // The whole map is compared, so a missing, extra or respelled key fails. Flags are stored as 0
    // or 1.
    EXPECT_EQ(OnDisk(), (StoredValues{{"current_stage_new_2", 12},
                                      {"current_skin", 2},
                                      {"show_hint_tutorial", 0},
                                      {"show_hint_for_4", 1},
                                      {"show_tutorial_for_stage_50", 1},
                                      {"total_coin", 1250},
                                      {"hint_count", 7},
                                      {"unlocked_skins", "Skin_1|Skin_9"},
                                      {"equiped_skins", "Skin_9"},
                                      {"reward_for_progress", "NULL"},
                                      {"reward_progress", 6},
                                      {"reward_for_prize_box", "Skin_20"},
                                      {"prize_box_openned", 9}}));
}

TEST_F(SavedValuesTest, ProgressHasDefaultsAndIsClampedOnReading) {
    EXPECT_EQ(CommonDefine::CurrentStage(), 1);
    EXPECT_EQ(CommonDefine::TotalCoin(), 0);
    EXPECT_EQ(CommonDefine::HintCount(), 3);
    EXPECT_THAT(CommonDefine::UnlockedSkins(), ElementsAre(""));
    CommonDefine::SetUnlockedSkins({"a", "", "b"});
    EXPECT_THAT(CommonDefine::UnlockedSkins(), ElementsAre("a", "", "b"));

    // Each row is the stored number, then what it reads as for a position, a step and a count. A
    // position is at least 1, a step stays within 0 to 9 and a count is at least 0: -5 reads as 1,
    // 0 and 0, and 300 as 300, 9 and 300.
    for (const auto& [stored, position, step, count] :
         {std::tuple{-5, 1, 0, 0}, {0, 1, 0, 0}, {9, 9, 9, 9}, {300, 300, 9, 300}}) {
        for (const char* key :
             {"current_stage_new_2", "reward_progress", "total_coin", "hint_count", "prize_box_openned"}) {
            // Writing through Store passes by the setters, so the clamping seen below is done on
            // reading.
            Store::SetInt(key, stored);
        }
        EXPECT_EQ(CommonDefine::CurrentStage(), position);
        EXPECT_EQ(CommonDefine::RewardProgress(), step);
        EXPECT_EQ(CommonDefine::TotalCoin(), count);
        EXPECT_EQ(CommonDefine::HintCount(), count);
        EXPECT_EQ(CommonDefine::PrizeBoxOpenned(), count);
    }
    // A position is not a stage number: position 2 leads to stage 37. A position past the end,
    // such as 1000, gives the same stage as 217.
    for (const auto& [position, stage] : {std::pair{1, 1}, {2, 37}, {118, 30}, {217, 316}, {1000, 316}}) {
        EXPECT_EQ(CommonDefine::GetStageIndexByOrder(position), stage);
    }
}

TEST_F(SavedValuesTest, UserDataIsWrittenInItsFormatsOnPauseAndReadBackByTheNextRun) {
    // In a POSIX rule the sign counts westward, so -9 is nine hours ahead of UTC, and 07:32 UTC
    // reads back below as 16:32.
    const TimeZone nineHoursEast("JST-9");
    SaveToDisk();
    BootScene("Title");
    UserData::SetPlayCount(8);
    UserData::SetIsMute(true);
    UserData::SetHighScore(300);
    engine->SetPaused(false);
    EXPECT_TRUE(OnDisk().empty());

    engine->SetPaused(true);
    // 2000-01-01 07:32 UTC is 630823087200000000 ticks, and the local kind is the sign bit.
    EXPECT_EQ(
        OnDisk(),
        (StoredValues{{"PLAY_COUNT_KEY", 8},
                      {"IS_MUTE_KEY", "IS_MUTE_KEY"},
                      {"IS_MUTE_SE_KEY", ""},
                      {"VIBRATE_TEMPLATE", 1},
                      {"TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", std::to_string(INT64_MIN + 630823087200000000)},
                      {"HIGH_SCORE_KEY", Base64::Encode(kTableStream + std::string(256 - kTableStream.size(), 0))}}));

    Restart(Engine::Options());
    // The stored count is still 8. A first read that loaded it after this write would bring the 8
    // back over the 20.
    UserData::SetPlayCount(20);
    EXPECT_EQ(UserData::PlayCount(), 20) << "written before its first read";
    EXPECT_TRUE(UserData::IsMute());
    EXPECT_EQ(UserData::HighScoreDict(), (UserData::HighScores{{"1", 300}}));
    EXPECT_EQ(UserData::HighScore(), 0);
    EXPECT_EQ(UserData::TimeOfPushedHouseAdButton(), DateTime::Of(2000, 1, 1, 16, 32, 0, DateTime::Kind::Local));

    Restart({.deviceModel = "iPad7,5"});
    EXPECT_FALSE(UserData::IsVibrate());
}

TEST_F(SavedValuesTest, DatesListsAndLargeTablesReadBack) {
    const TimeZone withSummerTime("CET-1CEST,M3.5.0,M10.5.0/3");
    using enum DateTime::Kind;
    // On this day the clock jumps from 2:00 to 3:00, so 1:30 is one hour ahead of UTC and 3:30 two
    // hours, which makes them 00:30 and 01:30 in UTC.
    for (const DateTime date :
         {DateTime::Of(2024, 3, 31, 1, 30, 0, Local), DateTime::Of(2024, 3, 31, 3, 30, 0, Local),
          DateTime::Of(1, 1, 1, 0, 0, 0, Unspecified), DateTime::Of(9999, 12, 31, 23, 59, 59, Utc)}) {
        PrefsUtility::Save("date", date);
        // The default of 7 ticks is none of these dates, so a failed load cannot pass for the
        // first day of year 1.
        EXPECT_EQ(PrefsUtility::Load("date", DateTime{7}), date);
    }

    PrefsUtility::SaveList<float>("list", {1.5f, -2});
    EXPECT_THAT(PrefsUtility::LoadList<float>("list"), ElementsAre(1.5f, -2));
    EXPECT_TRUE(PrefsUtility::LoadList<int>("list").empty()) << "a list of another kind";

    // The 300 letters need a length of two bytes with seven bits in each: 300 is 2 x 128 + 44,
    // written AC 02. They also take the stream past 256 bytes, and it is then filled up to 512.
    const std::map<int, std::string> table{{-1, ""}, {2, std::string(300, 'x')}};
    PrefsUtility::SaveDict("table", table);
    EXPECT_EQ((PrefsUtility::LoadDict<int, std::string>("table")), table);
    EXPECT_EQ(Base64::Decode(Store::GetString("table"))->size(), 512u);
    // FB FF 68 splits into 62, 63, 61 and 40, which covers both + and /. Seven bytes leave one
    // over, which gives the two = signs.
    EXPECT_EQ(Base64::Encode("\xFB\xFFhello"), "+/9oZWxsbw==");
}

TEST_F(SavedValuesTest, MalformedValuesGiveTheDefaultAndDoNotStopASave) {
    // Dictionary and LaunchCode both have ten letters, so the length before the name stays right
    // and only the name differs. The last two streams are well formed but hold a table with number
    // keys and a list, not the table from text to number that is asked for.
    std::vector<std::string> streams = {
        TableWith("\x11\x03\0\0\0\x01\0\0\0"s, "\x11\x03\0\0\0\xFF\xFF\xFF\x7F"s),  // two billion keys
        TableWith("\x0F\x04\0\0\0\x01\0\0\0"s, "\x0F\x04\0\0\0\xFF\xFF\xFF\xFF"s),  // a negative count
        TableWith("\x01\x31", "\xFF\xFF\xFF\xFF\x7F"),                              // a huge key
        TableWith("\x01\x31", "\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x01"),      // a length that never ends
        TableWith("\x01\0\0\0\x08\x2C\x01\0\0"s, "\0\0\0\0\x08"s),                  // a key with no value
        TableWith("\x08\x2C", "\x0B\x2C"),                                          // floats, declared as integers
        TableWith("Dictionary", "LaunchCode"),
        Nrbf::WriteDictionary({std::vector{1}, std::vector{2}}),
        Nrbf::WriteList(std::vector{1}),
    };
    // Every proper prefix is tried, from no bytes at all to all but the closing 0B.
    for (size_t length = 0; length < kTableStream.size(); ++length) streams.push_back(kTableStream.substr(0, length));
    for (const std::string& stream : streams) {
        Store::SetString("table", Base64::Encode(stream));
        EXPECT_TRUE((PrefsUtility::LoadDict<std::string, int>("table").empty())) << testing::PrintToString(stream);
    }
    // The twenty nines overflow 64 bits, and 4611686018427387903, which is 2^62 - 1, parses but
    // lies past the last tick of the year 9999.
    for (const char* text : {"", "soon", "12 ", "99999999999999999999", "-1", "4611686018427387903"}) {
        Store::SetString("date", text);
        EXPECT_EQ(PrefsUtility::Load("date", DateTime{7}), DateTime{7}) << text;
    }

    Store::SetString(UserData::HIGH_SCORE_KEY, "not*Base64==");
    Store::SetString(UserData::TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY, "soon");
    // Neither value above can be read, and Save must still get as far as writing the vibrate flag.
    UserData::Save();
    EXPECT_TRUE(Logged("HIGH_SCORE_KEY is malformed"));
    EXPECT_TRUE(Store::Has(UserData::VIBRATE));
}

}  // namespace
