/*
 * Checks that settings outlive restarts, crashes, rival writers and damaged files by comparing the
 * store's values in memory with those on disk. Values set through Store reach the file when a
 * frame ends; tests then read them with a separate StoreFile or restart the engine on the same
 * folder. Rival and WriteRaw go to SQLite directly, to lock the file or to plant rows. A running
 * store plays on with its own values, so rows planted from outside are read back through it only
 * after a restart.
 */
#include "engine/store/store.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <thread>

#include "engine/store/store_file.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Another process's connection that holds the whole file, so that nobody else can read it either.
class Rival {
public:
    explicit Rival(const fs::path& file) {
        sqlite3_open(file.c_str(), &_database);
        EXPECT_EQ(sqlite3_exec(_database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~Rival() { Release(); }
    Rival(const Rival&) = delete;
    Rival& operator=(const Rival&) = delete;

    sqlite3* Database() const { return _database; }
    // Closing rolls back an open transaction and frees the lock. The exchange leaves null behind,
    // which SQLite closes as a no-op, so the destructor may call this again.
    void Release() { sqlite3_close(std::exchange(_database, nullptr)); }

private:
    sqlite3* _database = nullptr;
};

class StoreTest : public EngineTest {
protected:
    StoreTest() { Reopen(); }

    /// With no pause and no quit, as after a crash.
    void Reopen() { Restart({.saveFolder = folder.Path()}); }
    StoredValues OnDisk() const { return StoreFile(file).ReadAll(); }
    /// Saves the value and stops the engine, as a run that has ended does.
    void LeaveOnDisk(const std::string& key, int value) {
        Store::SetInt(key, value);
        RunFrames(1);
        engine.reset();
    }

    TemporaryFolder folder;
    const fs::path file = folder.Path() / Store::kFileName;
};

TEST_F(StoreTest, AFramesChangesReachTheDiskAtItsEndAndKeepTheirKinds) {
    // Text made of digits must not turn into a number, an empty string must differ from a missing
    // key, and a quote in a value must not end the SQL.
    const StoredValues written{{"count", -7}, {"digits", "0012"}, {"empty", ""}, {"share", 2.0f}, {"名", "'; --"}};
    Store::SetInt("count", -7);
    Store::SetString("digits", "0012");
    Store::SetString("empty", "");
    Store::SetFloat("share", 2);
    Store::SetString("名", "'; --");
    EXPECT_TRUE(OnDisk().empty());
    RunFrames(1);
    EXPECT_EQ(OnDisk(), written);

    Reopen();
    EXPECT_EQ(Store::GetInt("count"), -7);
    EXPECT_EQ(Store::GetFloat("share"), 2);
    EXPECT_EQ(Store::GetString("empty", "fallback"), "");
    EXPECT_EQ(Store::GetFloat("digits", 5), 5) << "a value of another kind";
}

/// Writes rows as another program would, with SQLite's own types.
void WriteRaw(const fs::path& file, const std::string& rows) {
    Rival rival(file);
    ASSERT_EQ(sqlite3_exec(rival.Database(), ("INSERT OR REPLACE INTO settings VALUES " + rows).c_str(), nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // Ends the transaction that Rival's constructor began; without it the close would roll the
    // rows back.
    ASSERT_EQ(sqlite3_exec(rival.Database(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
}

TEST_F(StoreTest, AnIntegerIsReadFromWhateverKindHoldsIt) {
    // The left side goes into the SQL as it stands, so quotes make it text. Fractions round to the
    // nearest integer, as 2.6 to 3, and numbers beyond the range of int stop at its ends; 1e-400
    // is too small for a double and still counts as the number 0.
    const std::pair<const char*, int> numbers[] = {
        {"12", 12},      {"'12'", 12},   {"1500.0", 1500},   {"'1500.0'", 1500},
        {"' -7 '", -7},  {"'+3'", 3},    {"2.6", 3},         {"'1e3'", 1000},
        {"X'3432'", 42}, {"'0012'", 12}, {"1e300", INT_MAX}, {"'-99999999999999999999'", INT_MIN},
        {"'1e-400'", 0},
    };
    std::string rows;
    for (size_t row = 0; row < std::size(numbers); ++row) {
        rows += fmt::format("{}('{}', {})", row ? ", " : "", row, numbers[row].first);
    }
    WriteRaw(file, rows);
    Reopen();
    for (size_t row = 0; row < std::size(numbers); ++row) {
        EXPECT_EQ(Store::GetInt(std::to_string(row), -1), numbers[row].second) << numbers[row].first;
    }
    EXPECT_TRUE(Store::DamagedCopy().empty());
}

TEST_F(StoreTest, AValueThatIsNoNumberReadsAsTheFallbackOnceTheFileIsCopiedAside) {
    // The position reads as a number and leaves no copy; the first failing read, that of coins,
    // makes it. '4 5' must not pass as 4.
    WriteRaw(file, "('position', '12'), ('coins', 'lots'), ('hints', ''), ('skin', 'Skin_3'), ('gems', '4 5')");
    const std::string before = Contents(file);
    Reopen();
    EXPECT_EQ(Store::GetInt("position"), 12);
    EXPECT_TRUE(Store::DamagedCopy().empty());
    EXPECT_EQ(Store::GetInt("coins", 9), 9);
    EXPECT_EQ(Store::GetInt("hints", 3), 3);
    EXPECT_EQ(Store::GetInt("gems", 0), 0);
    const fs::path copy = Store::DamagedCopy();
    EXPECT_EQ(copy, file.string() + ".damaged-1");
    EXPECT_TRUE(Store::IsDamagedInPart());
    EXPECT_TRUE(Logged("coins is no number"));
    EXPECT_TRUE(Contents(copy) == before);
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-2")) << "one copy a run";

    Store::SetInt("coins", 10);
    RunFrames(1);
    EXPECT_EQ(OnDisk().at("coins"), StoredValue(10));
    EXPECT_EQ(OnDisk().at("skin"), StoredValue("Skin_3"));
    EXPECT_EQ(StoreFile(copy).ReadAll().at("coins"), StoredValue("lots"));
}

/// Another copy of the game that plays on the same save, and writes while this one plays.
TEST_F(StoreTest, WhatAnotherGameWroteMeanwhileIsMergedByTheKeysRule) {
    // AddUp adds this run's change to what the file holds; its arguments are the value a missing
    // key starts from and the lowest result. Coins go from 300 to 600 in this run, so the file's
    // 500 becomes 800. Gems go from the assumed 5 to 6, so 8 becomes 9. Sound has no rule, and
    // this run's 2 replaces the other's 0.
    Store::SetMerge("coins", Store::AddUp(0, 0));
    Store::SetMerge("gems", Store::AddUp(5, 0));
    Store::SetInt("coins", 300);
    Store::SetInt("sound", 1);
    LeaveOnDisk("position", 4);
    Reopen();

    StoreFile(file).Write({{"coins", 500}, {"sound", 0}, {"gems", 8}, {"theirs", 1}});
    Store::SetInt("coins", Store::GetInt("coins") + 300);
    Store::SetInt("sound", 2);
    Store::SetInt("gems", Store::GetInt("gems", 5) + 1);
    Store::SetInt("position", 5);
    RunFrames(1);
    EXPECT_EQ(OnDisk(), (StoredValues{{"coins", 800}, {"gems", 9}, {"position", 5}, {"sound", 2}, {"theirs", 1}}));
    EXPECT_EQ(Store::GetInt("coins"), 600) << "this run plays on with its own values";
    EXPECT_FALSE(Store::Has("theirs"));

    // Its next change is added to what the file holds, once.
    Store::SetInt("coins", 100);
    RunFrames(1);
    EXPECT_EQ(OnDisk().at("coins"), StoredValue(300));
    StoreFile(file).Write({{"coins", 50}});
    // The change of -60 would take 50 to -10, so the floor of 0 applies.
    Store::SetInt("coins", 40);
    RunFrames(1);
    EXPECT_EQ(OnDisk().at("coins"), StoredValue(0)) << "never below the floor";
}

TEST_F(StoreTest, ANumberThatNoIntHoldsReadsAsTheNearestOne) {
    {
        Rival rival(file);
        ASSERT_EQ(
            sqlite3_exec(rival.Database(), "INSERT INTO settings VALUES ('big', 5000000000), ('small', -5000000000)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(rival.Database(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    Reopen();
    EXPECT_EQ(Store::GetInt("big"), std::numeric_limits<int>::max());
    EXPECT_EQ(Store::GetInt("small"), std::numeric_limits<int>::min());
}

TEST_F(StoreTest, WhatPauseAndQuitCallbacksWriteIsCommittedWithNoFurtherFrame) {
    struct Saver : Component {
        void ApplicationPaused(bool) override { Store::SetInt("paused", 1); }
        void ApplicationQuitting() override { Store::SetInt("quit", 1); }
    };
    SceneObject::Create("Saver")->Add<Saver>();
    engine->SetPaused(true);
    EXPECT_TRUE(OnDisk().contains("paused"));
    engine->Quit();
    EXPECT_TRUE(OnDisk().contains("quit"));
}

TEST_F(StoreTest, AKilledProcessLeavesAWholeFrameAndLosesNoFinishedOne) {
    constexpr int kKeys = 40;
    for (int round = 0; round < 12; ++round) {
        // SQLite connections must not be carried across a fork, so the engine is stopped first and
        // the child opens its own.
        engine.reset();
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t player = fork();
        ASSERT_NE(player, -1);
        if (player == 0) {
            close(reports[0]);
            Reopen();
            for (int frame = Store::GetInt("0") + 1;; ++frame) {
                for (int key = 0; key < kKeys; ++key) Store::SetInt(std::to_string(key), frame);
                // Spreads the frame over several pages of the file.
                Store::SetString("bulk", std::string(20'000, static_cast<char>('a' + frame % 26)));
                // The frame number is reported only after its frame has run, so each number the
                // parent reads stands for a finished commit.
                RunFrames(1);
                if (write(reports[1], &frame, sizeof(frame)) < 0) _exit(1);
            }
        }
        // If the parent kept its write end open, its reading loop would never see the end of the
        // pipe.
        close(reports[1]);
        int finishedFrame = 0;
        ASSERT_GT(read(reports[0], &finishedFrame, sizeof(finishedFrame)), 0);
        // Delays from 0 to 2970 microseconds let the kill land at different moments of a frame.
        usleep(round * 270);
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);
        while (read(reports[0], &finishedFrame, sizeof(finishedFrame)) > 0) continue;
        close(reports[0]);

        Reopen();
        const int frame = Store::GetInt("0");
        // The child can be killed after a commit and before its report, so the disk may be ahead.
        EXPECT_GE(frame, finishedFrame);
        for (int key = 1; key < kKeys; ++key) ASSERT_EQ(Store::GetInt(std::to_string(key)), frame);
        ASSERT_TRUE(Store::GetString("bulk") == std::string(20'000, static_cast<char>('a' + frame % 26)));
    }
    EXPECT_FALSE(Logged("damaged"));
}

TEST_F(StoreTest, EachDamagedFileIsKeptAsideAndTheGameStartsFresh) {
    Store::SetString("bulk", std::string(20'000, 'x'));
    RunFrames(1);
    const std::string whole = Contents(file);
    // The third keeps its first 4096 bytes, SQLite's header among them, so it still looks like a
    // database from the start.
    const std::string damaged[] = {"this is no database", whole.substr(0, whole.size() / 2),
                                   whole.substr(0, 4096) + std::string(whole.size() - 4096, '\xFF')};
    for (const std::string& bytes : damaged) {
        // Stopped before the bytes go in, so that no running store writes over them.
        engine.reset();
        std::ofstream(file, std::ios::binary) << bytes;
        Reopen();
        EXPECT_FALSE(Store::Has("bulk"));
        Store::SetInt("fresh", 1);
        RunFrames(1);
        EXPECT_EQ(OnDisk(), (StoredValues{{"fresh", 1}}));
    }
    EXPECT_TRUE(Logged("is damaged"));
    for (size_t index = 0; index < std::size(damaged); ++index) {
        EXPECT_TRUE(Contents(fmt::format("{}.damaged-{}", file.string(), index + 1)) == damaged[index]) << index;
    }
}

TEST_F(StoreTest, WithAFolderThatCannotBeWrittenTheGamePlaysOnAndSaysSo) {
    // Permissions do not stop root, but nobody can make a folder inside a file.
    Restart({.saveFolder = file / "saves"});
    Store::SetInt("coins", 3);
    RunFrames(2);
    engine->Quit();
    EXPECT_EQ(Store::GetInt("coins"), 3);
    EXPECT_TRUE(Logged("cannot be saved"));
}

TEST_F(StoreTest, ALockHeldForAMomentAtStartUpIsWaitedFor) {
    LeaveOnDisk("position", 6);
    Rival rival(file);
    // Reopen blocks this thread while it waits for the lock, so another one has to let go. It is
    // joined before rival's destructor runs, which closes the same connection.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        rival.Release();
    });
    Reopen();
    releaser.join();
    EXPECT_EQ(Store::GetInt("position", 1), 6);
    EXPECT_FALSE(Store::IsFailing());
    EXPECT_FALSE(Logged("cannot be saved"));
}

TEST_F(StoreTest, ALockThatOutlastsStartUpNeverLetsAFreshStartOverwriteTheFile) {
    LeaveOnDisk("position", 6);
    Rival rival(file);
    Reopen();
    EXPECT_TRUE(Store::IsFailing());
    EXPECT_TRUE(Logged("cannot be saved"));
    EXPECT_EQ(Store::GetInt("position", 1), 1) << "it plays on from what it could read";
    Store::SetInt("position", 2);
    Store::SetInt("coins", 100);
    RunFrames(1);

    rival.Release();
    Store::SetInt("sound", 1);
    RunFrames(1);
    EXPECT_FALSE(Store::IsFailing());
    // This run could not read the file at its start, so its position of 2 gives way to the stored
    // 6, while coins, which the file lacks, is added.
    EXPECT_EQ(OnDisk(), (StoredValues{{"coins", 100}, {"position", 6}, {"sound", 1}}));
    EXPECT_EQ(Store::GetInt("position"), 6);
}

TEST_F(StoreTest, AFrameThatCouldNotBeWrittenGoesWithTheNextCommit) {
    sqlite3* rival = nullptr;
    sqlite3_open(file.c_str(), &rival);
    ASSERT_EQ(sqlite3_exec(rival, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Store::SetInt("first", 1);
    RunFrames(1);
    sqlite3_close(rival);
    EXPECT_TRUE(Logged("cannot be saved"));

    Store::SetInt("second", 2);
    RunFrames(1);
    // The failed frame's change stayed pending and went out with the second commit.
    EXPECT_EQ(OnDisk(), (StoredValues{{"first", 1}, {"second", 2}}));
}

}  // namespace
