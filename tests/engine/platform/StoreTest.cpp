/*
 * Checks that Store keeps saved values through normal runs, kills, damaged files and a full disk.
 * Each Store object stands for one run of the game on a temporary folder: opening it sets aside a
 * copy of the last good state as save.db.good, and closing it saves what is pending. The kill
 * tests fork a child that works on the store, end it at varying moments and then open the same
 * folder again. The fixture collects logged errors, so a test can also tell how often trouble was
 * reported.
 */
#include "engine/platform/Store.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StoreTest : public testing::Test {
protected:
    StoreTest() {
        Log::Redirect([this](Log::Level level, std::string_view text) {
            if (level == Log::Level::Error) errors.emplace_back(text);
        });
    }
    // The log would otherwise keep calling into a fixture that no longer exists.
    ~StoreTest() override { Log::Redirect({}); }

    /// One run of the game, which saves that balance.
    void SaveDiamonds(int diamonds) { Store(folder.path()).SetInt("Diamond", diamonds); }
    // This counts as a start too, so it may recover a damaged file or renew the good copy. It
    // gives -1 when no balance is saved.
    int SavedDiamonds() { return Store(folder.path()).GetInt("Diamond", -1); }

    TempFolder folder;
    std::vector<std::string> errors;
};

TEST_F(StoreTest, ValuesOutlastTheRunAndKeepTheirType) {
    // The length of 24 is given because the text holds a zero byte, at which a plain literal would
    // end. The quote and the SQL after it must come back as mere text.
    const std::string name("Zo\xc3\xab\0'; DROP TABLE saved", 24);
    {
        Store store(folder.path());
        store.SetInt("int", -7);
        // A float without a fraction must not turn into an int on the way through the file.
        store.SetFloat("whole float", 1);
        store.SetFloat("float", 0.1f);
        store.SetString("digits", "12");
        store.SetString("name", name);
        store.SetInt("deleted", 1);
        // The key is committed first, so the deletion has to remove a saved row and not just a
        // pending change.
        store.Flush();
        store.DeleteKey("deleted");
    }
    const Store store(folder.path());
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("whole float"), 1);
    EXPECT_EQ(store.GetFloat("float"), 0.1f);
    EXPECT_EQ(store.GetString("digits"), "12");
    EXPECT_EQ(store.GetString("name"), name);
    EXPECT_FALSE(store.HasKey("deleted"));

    // A value of another type is treated like a missing one, and the default comes back.
    EXPECT_EQ(store.GetInt("digits", 5), 5);
    EXPECT_EQ(store.GetInt("whole float", 5), 5);
    EXPECT_EQ(store.GetFloat("int", 5), 5);
    EXPECT_EQ(store.GetString("int", "none"), "none");
}

TEST_F(StoreTest, ABalanceStopsAtTheEndOfInt) {
    Store store(folder.path());
    store.SetInt("Diamond", INT_MAX - 1);
    // The sum would pass INT_MAX by 24, so it stops there and does not wrap to a negative balance.
    EXPECT_EQ(store.AddInt("Diamond", 25), INT_MAX);
}

TEST_F(StoreTest, OnlyItsOwnerCanReadIt) {
    using std::filesystem::perms;
    Store store(folder.path());
    store.SetString("PlayerUID", "secret");
    // Writes to the journal, so that all three files exist while the store is still open.
    store.Flush();
    for (const char* file : {"save.db", "save.db-wal", "save.db.good"})
        EXPECT_EQ(std::filesystem::status(folder.path() / file).permissions(), perms::owner_read | perms::owner_write)
            << file;
}

TEST_F(StoreTest, ASecondGameIsRefusedWhileTheFirstRuns) {
    // Optional, so that the first game can end in the middle of the test.
    std::optional<Store> first(folder.path());
    first->SetInt("Diamond", 3);
    EXPECT_THAT([&] { Store second(folder.path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    first.reset();
    EXPECT_EQ(SavedDiamonds(), 3);
}

/// Buys one item after another, and reports the stock after each commit.
[[noreturn]] void BuyForever(const std::filesystem::path& folder, int report) {
    // Opened once for an endless loop, which ends by the kill or by a failed report.
    for (Store store(folder);;) {
        // Both changes go into the same Flush, so in every committed state the diamonds are the
        // negative of the stock.
        store.AddInt("Diamond", -1);
        const int stock = store.AddInt("nuke", 1);
        // The length changes from 0 to 18,000 characters, so that commits differ in how much they
        // write.
        store.SetString("padding", std::string(stock % 7 * 3000, 'x'));
        store.Flush();
        // Reported after the commit, so any number the parent reads must be found in the store
        // later.
        if (write(report, &stock, sizeof stock) < 0) _exit(1);
    }
}

TEST_F(StoreTest, AKillAtAnyMomentKeepsEveryCommittedPurchaseAndNeverHalfOfOne) {
    Random random(1);
    for (int round = 0; round < 40; ++round) {
        int ends[2], committed = 0;
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        if (writer == 0) BuyForever(folder.path(), ends[1]);
        // While the parent held this end open, reading could never reach the end of the pipe once
        // the child is dead.
        close(ends[1]);
        // Every other kill may come while the store is still being opened.
        if (round % 2 == 1) {
            EXPECT_GT(read(ends[0], &committed, sizeof committed), 0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 15'000)));
        kill(writer, SIGKILL);
        // The child must be gone before the store is opened again, since a second game is refused
        // while the first runs.
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &committed, sizeof committed) > 0) continue;
        close(ends[0]);

        const Store store(folder.path());
        // The stock may be ahead of the last report, because the kill can fall between commit and
        // report.
        ASSERT_GE(store.GetInt("nuke"), committed);
        ASSERT_EQ(store.GetInt("Diamond"), -store.GetInt("nuke"));
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheCopyFromTheLastGoodStartTakesItsPlace) {
    using Damage = std::function<std::string(std::string)>;
    // A file cut in half, one shorter than SQLite's 100-byte header, an empty one, one of the
    // right size without any sense, and one whose first 4096 bytes are intact.
    const Damage damages[] = {
        [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); },
        [](std::string bytes) { return bytes.substr(0, 50); },
        [](std::string) { return ""; },
        [](std::string bytes) { return std::string(bytes.size(), '?'); },
        [](std::string bytes) { return bytes.replace(4096, 4096, 4096, '\x7f'); },
    };
    std::vector<std::string> damaged;
    for (const Damage& damage : damages) {
        // The second run opens a file with 100 and copies it before saving 200, so 100 is what
        // recovery can bring back.
        SaveDiamonds(100);
        SaveDiamonds(200);
        folder.Write("save.db", damaged.emplace_back(damage(folder.Read("save.db"))));
        EXPECT_EQ(SavedDiamonds(), 100) << "damage " << damaged.size();
    }
    EXPECT_EQ(errors.size(), damaged.size());
    // Only the three newest are kept.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const std::string aside = "save.db.damaged-" + std::to_string(i + 1);
        // Five files were set aside under the numbers 1 to 5, so 3, 4 and 5 remain.
        EXPECT_EQ(folder.Read(aside) == damaged[i], i >= 2) << aside;
        EXPECT_EQ(std::filesystem::exists(folder.path() / aside), i >= 2) << aside;
    }
}

TEST_F(StoreTest, OfTheDamagedFilesThatAnOlderGameSetAsideTheNextOneKeepsTheNewestWithTheirJournals) {
    SaveDiamonds(100);
    SaveDiamonds(200);
    // The next number is 13, one above the highest and not the first gap. With three kept, 8, 12
    // and 13 remain, and the journals go or stay with their files.
    for (const int number : {1, 2, 7, 8, 12}) {
        const std::string aside = "save.db.damaged-" + std::to_string(number);
        folder.Write(aside, aside);
        folder.Write(aside + "-wal", aside);
    }
    // These names do not end in a plain number, so the clearing must leave them alone.
    for (const char* other : {"save.db.damaged-x", "save.db.damaged-", "save.db.damaged-3-old"})
        folder.Write(other, "");
    {
        // This start copies the balance of 200; the 300 goes into the journal and is lost with the
        // damaged file.
        Store store(folder.path());
        store.SetInt("Diamond", 300);
        store.Flush();
        // A kill leaves the journal beside the damaged file.
        std::filesystem::copy_file(folder.path() / "save.db-wal", folder.path() / "journal");
    }
    folder.Write("save.db", folder.Read("save.db").substr(0, 50));
    folder.Write("save.db-wal", folder.Read("journal"));
    EXPECT_EQ(SavedDiamonds(), 200);

    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename().string().starts_with("save.db.damaged")) left.insert(entry.path().filename());
    EXPECT_THAT(left, ElementsAre("save.db.damaged-", "save.db.damaged-12", "save.db.damaged-12-wal",
                                  "save.db.damaged-13", "save.db.damaged-13-wal", "save.db.damaged-3-old",
                                  "save.db.damaged-8", "save.db.damaged-8-wal", "save.db.damaged-x"));
    EXPECT_TRUE(folder.Read("save.db.damaged-13-wal") == folder.Read("journal"));
}

TEST_F(StoreTest, WhenTheCopyIsDamagedTooANewGameBegins) {
    folder.Write("save.db", "garbage");
    folder.Write("save.db.good", "more garbage");
    EXPECT_EQ(SavedDiamonds(), -1);
    // The copy is set aside as well, after the main file, which takes number 1.
    EXPECT_EQ(folder.Read("save.db.damaged-2"), "more garbage");
    SaveDiamonds(5);
    EXPECT_EQ(SavedDiamonds(), 5);
}

/// The balance in a store file, read without changing the file; -1 when it cannot be read.
int DiamondsIn(const std::filesystem::path& file) {
    try {
        // Bypasses Store, whose opening could repair or replace the very file to be inspected.
        SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
        return database.execAndGet("SELECT value FROM saved WHERE key = 'Diamond'").getInt();
    } catch (const std::exception&) {
        return -1;
    }
}

TEST_F(StoreTest, AKillAtAnyMomentOfARecoveringStartLeavesAGoodCopyAndTheNextStartRecovers) {
    {
        Store store(folder.path());
        store.SetInt("Diamond", 100);
        // Large enough for a kill to fall into each of the steps.
        store.SetString("padding", std::string(1'000'000, 'x'));
    }
    // The second start is what puts the balance of 100 into the good copy.
    ASSERT_EQ(SavedDiamonds(), 100);
    const auto damage = [&] { folder.Write("save.db", std::string(folder.Read("save.db").size(), '?')); };
    const auto recoveringStart = [&] {
        const pid_t child = fork();
        if (child == 0) {
            Store store(folder.path());
            // Leaves without running the destructor, so the child does nothing beyond the opening.
            _exit(0);
        }
        return child;
    };

    damage();
    const auto before = std::chrono::steady_clock::now();
    waitpid(recoveringStart(), nullptr, 0);
    // The time of one undisturbed recovery, over which the kills below are spread: round 0 kills
    // at once, round 30 of 60 halfway through.
    const auto whole = std::chrono::steady_clock::now() - before;
    ASSERT_EQ(DiamondsIn(folder.path() / "save.db.good"), 100);

    constexpr int rounds = 60;
    for (int round = 0; round < rounds; ++round) {
        damage();
        const pid_t child = recoveringStart();
        std::this_thread::sleep_for(whole * round / rounds);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Looked at before the next start, which could hide a bad copy by renewing it. That start
        // then leaves a sound file for the next round to damage.
        ASSERT_EQ(DiamondsIn(folder.path() / "save.db.good"), 100) << "round " << round;
        ASSERT_EQ(SavedDiamonds(), 100) << "round " << round;
    }
}

/// Makes every write to a file fail for as long as it lives.
struct FullDisk {
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops to zero. The hard limit stays, because a process without
        // privileges could not raise it again.
        const rlimit nothing{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        // The limit is lifted before the signal gets its old handler back, so no write can meet
        // the limit with the signal active.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

    rlimit before{};
    // Field initializers run before the constructor's body, so the signal is ignored by the time
    // the limit falls. Otherwise the first write would kill the process and not just fail.
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(StoreTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
    std::optional<Store> store(folder.path());
    store->SetInt("Diamond", 9);
    {
        const FullDisk full;
        // Three failed attempts make one log entry, and the value stays pending until closing the
        // store saves it.
        for (int frame = 0; frame < 3; ++frame) store->Flush();
    }
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Saving failed")));
    EXPECT_EQ(store->GetInt("Diamond"), 9);
    store.reset();
    EXPECT_EQ(SavedDiamonds(), 9);
}

TEST_F(StoreTest, AFullDiskIsNotTakenForDamage) {
    SaveDiamonds(100);
    SaveDiamonds(200);
    {
        const FullDisk full;
        EXPECT_THROW(SavedDiamonds(), std::runtime_error);
    }
    // A result of 100 would mean that the copy had replaced a file that was never damaged.
    EXPECT_EQ(SavedDiamonds(), 200);
}

}  // namespace
}  // namespace Engine
