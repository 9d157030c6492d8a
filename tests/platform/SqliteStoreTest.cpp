/*
 * Runs the save store on real SQLite files, under real permissions, size limits and kills. A
 * typical test opens a store in a temporary folder, sets values, commits, and then opens a fresh
 * store to see what reached the disk, while the fixture gathers the warnings logged in this
 * process. Where a second player or a kill is needed, a forked child plays on orders from one pipe
 * and answers on another. A store must be gone before the next is opened on the same save, since a
 * second one is refused with StartupError.
 */
#include "platform/SqliteStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>
#include <tuple>

#include "engine/core/Log.h"
#include "platform/StartupError.h"
#include "support/TempFolder.h"

namespace tansyfold {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, int>;

/// While it lives, no file may grow beyond this size.
class SmallDisk {
public:
    explicit SmallDisk(rlim_t bytes) {
        // The default action of SIGXFSZ ends the process. Ignored, it lets the write that breaks
        // the limit fail with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &roomy_);
        // Only the soft limit is lowered. The hard one stays as it was, because a process without
        // privileges could not raise it again in the destructor.
        const rlimit small{bytes, roomy_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallDisk() { setrlimit(RLIMIT_FSIZE, &roomy_); }

private:
    rlimit roomy_{};
};

/// While it lives, the test plays as a user who owns none of the files, when it runs as root: permissions do
/// not bind root.
class AsAnotherUser {
public:
    // Changes only the effective user, so the process keeps the right to become root again. For a
    // user other than root nothing changes, and the destructor sets the id that is already in
    // force.
    AsAnotherUser() {
        constexpr uid_t kNobody = 65534;
        if (user_ == 0 && seteuid(kNobody) != 0) ADD_FAILURE() << "cannot play as somebody else";
    }
    ~AsAnotherUser() {
        if (seteuid(user_) != 0) ADD_FAILURE() << "cannot be root again";
    }

private:
    // Initialised before the constructor's body runs, so it holds the user from before the switch.
    const uid_t user_ = geteuid();
};

/// Saves left by some other program, which read as they should but refuse every change, each with 4 coins.
constexpr std::pair<const char*, const char*> kSavesThatRefuseChanges[]{
    {"view",
     "CREATE TABLE kept (key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;"
     "INSERT INTO kept VALUES ('coins', 4);"
     "CREATE VIEW saved AS SELECT key, value FROM kept"},
    {"trigger",
     "CREATE TABLE saved (key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;"
     "INSERT INTO saved VALUES ('coins', 4);"
     "CREATE TRIGGER refuse BEFORE INSERT ON saved BEGIN SELECT RAISE(ABORT, 'not today'); END"},
    {"column",
     "CREATE TABLE saved (key TEXT PRIMARY KEY, value INTEGER NOT NULL, note TEXT NOT NULL) WITHOUT ROWID;"
     "INSERT INTO saved VALUES ('coins', 4, 'mine')"},
};

// A failed ASSERT returns from this function only, so the calling test goes on with the failure
// recorded.
void makeSave(const std::string& path, const char* sql) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // Takes the handle before the result is checked, because SQLite usually hands one out even
    // when opening fails, and it must be closed then too.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    ASSERT_EQ(result, SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database.get());
}

/// A place for a save, and the warnings that the store logs.
class SqliteStoreTest : public testing::Test {
protected:
    SqliteStoreTest() {
        setLogSink([this](LogLevel level, std::string_view line) {
            // Debug lines are dropped, so the tests can count the warnings exactly. The line is
            // copied into a string, as the view need not outlive the call.
            if (level != LogLevel::kDebug) log.emplace_back(line);
        });
    }
    // The sink holds a pointer to this fixture, so it is taken away here, before the members are
    // destroyed.
    ~SqliteStoreTest() override { setLogSink({}); }

    void save(const Values& values) { save(path, values); }
    // The store is closed on return, which leaves the save free to be opened by the test that
    // follows.
    void save(const std::string& file, const Values& values) {
        SqliteStore store(file);
        for (const auto& [key, value] : values) store.setInt(key, value);
        store.commit();
    }

    const TempFolder folder;
    // Built from folder, which therefore has to be declared first.
    const std::string path = folder / "save";
    std::vector<std::string> log;
};

TEST_F(SqliteStoreTest, KeepsWhatWasCommittedAndOnlyThat) {
    // Nothing here creates the folder, so the store has to. The name also has a space, letters
    // beyond ASCII, and the characters % and ?, which mean something special in SQLite's URI file
    // names.
    const std::string awkward = folder / "new folder/存档 100%?.db";
    {
        SqliteStore store(awkward);
        store.setInt("coins", -7);
        store.setBool("sound", true);
        store.commit();
        // Visible through find at once, but never committed. Closing the store must not save it,
        // so the next store reads -7 and not 8.
        store.setInt("coins", 8);
        EXPECT_EQ(store.find("coins"), 8);
    }
    EXPECT_EQ(SqliteStore(awkward).values(), (Values{{"coins", -7}, {"sound", 1}}));
    EXPECT_TRUE(log.empty());
}

TEST_F(SqliteStoreTest, WritesNothingWhenNothingChanged) {
    save({{"coins", 5}});
    SqliteStore store(path);
    store.setInt("coins", 5);
    store.commit();
    // With a write-ahead log, a commit goes to the -wal file first. This is checked while the
    // store is still open, because closing the last connection normally folds that log into the
    // file and removes it.
    EXPECT_EQ(folder.read("save-wal"), "");
}

TEST_F(SqliteStoreTest, RefusesASecondCopyUntilTheFirstIsGone) {
    // Held in an optional so that the first store can be ended in the middle of the test.
    std::optional<SqliteStore> first(path);
    fs::create_symlink(path, folder / "link");
    // A hard link has no path to resolve back to the first name, so the store can only recognise
    // the save by the file itself, not by comparing names.
    fs::create_hard_link(path, folder / "hard link");
    for (const std::string& name : {path, folder / "link", folder / "hard link"})
        EXPECT_THROW(SqliteStore{name}, StartupError) << name;
    first.reset();
    EXPECT_NO_THROW(SqliteStore{path});
}

TEST_F(SqliteStoreTest, RefusesASecondCopyOfTheSaveMadeInPlaceOfADamagedOne) {
    folder.write("save", std::string(5000, 'x'));
    const SqliteStore first(path);
    // Made after the first store has started, so it names the new save and not the damaged file
    // that was moved aside. The lock must therefore cover the new file as well.
    fs::create_hard_link(path, folder / "hard link");
    EXPECT_THROW(SqliteStore{folder / "hard link"}, StartupError);
}

TEST_F(SqliteStoreTest, DoesNotStartAfreshWhenItCannotTellWhetherThereIsASave) {
    // A link to itself cannot be resolved, which is a different answer from the file being absent.
    // Taking it for absent would begin a new game where there may be an old one.
    fs::create_symlink(path, path);
    EXPECT_THROW(SqliteStore{path}, StartupError);
}

TEST_F(SqliteStoreTest, RefusesWhatIsNoPlainFileAndMakesNothingBesideIt) {
    fs::create_directory(folder / "folder");
    for (const std::string& place : {folder / "folder", std::string("/dev/null")}) {
        EXPECT_THROW(SqliteStore{place}, StartupError) << place;
        // The refusal has to come before anything is created. As root, a file beside /dev/null
        // really could be made.
        for (const char* beside : {".lock", "-journal", "-wal"}) {
            EXPECT_FALSE(fs::exists(place + beside)) << place + beside;
        }
    }
}

TEST_F(SqliteStoreTest, MovesEachDamagedFileAsideUnchanged) {
    Values many;
    // Enough rows to spread over several pages, so that the cuts and the overwritten bytes below
    // fall within real content. The replacement at 8192 also needs a file at least that long, or
    // std::string throws.
    for (int i = 0; i < 900; ++i) many["key" + std::to_string(i)] = i;
    save(many);
    const std::string good = folder.read("save");
    // The map's order matters: the loop damages the save in the order of the keys, and the store
    // hands out the names in that same order. This holds up to -9, while a "save.damaged-10" would
    // sort before "save.damaged-2" and upset the pairing.
    const std::map<std::string, std::string> damages{
        {"save.damaged", std::string(5000, 'x')},
        {"save.damaged-2", good.substr(0, 1)},
        {"save.damaged-3", good.substr(0, good.size() / 2)},
        {"save.damaged-4", good.substr(0, good.size() - 100)},
        {"save.damaged-5", std::string(good).replace(8192, 300, 300, '\xff')},
    };

    for (const auto& [aside, bytes] : damages) {
        // Overwrites the new, empty save that the store of the round before left at this path.
        folder.write("save", bytes);
        SqliteStore store(path);
        EXPECT_EQ(store.values(), Values{}) << aside;
        EXPECT_EQ(store.takeTrouble(), SqliteStore::Trouble::kWasDamaged) << aside;
    }
    // Compared only after the last round, so an earlier file overwritten by a later one would be
    // noticed.
    for (const auto& [aside, bytes] : damages) EXPECT_TRUE(folder.read(aside) == bytes) << aside;
    EXPECT_EQ(log.size(), damages.size());
}

TEST_F(SqliteStoreTest, OnAFullDiskSaysSoOnceAndCatchesUpLater) {
    {
        SqliteStore store(path);
        for (const char* key : {"coins", "level"}) {
            // With a limit of 0 no write to a regular file succeeds, at whatever offset. The store
            // was opened before, so only the commits fail, and the limit is lifted after each key.
            const SmallDisk full(0);
            store.setInt(key, 3);
            store.commit();
        }

        EXPECT_EQ(store.takeTrouble(), SqliteStore::Trouble::kCannotWrite);
        // Two commits failed, but only the first is logged.
        EXPECT_EQ(log.size(), 1u);
        // Nothing was set since the failures, so this commit has to write both values that are
        // still waiting, coins and level.
        store.commit();
    }
    EXPECT_EQ(SqliteStore(path).values(), (Values{{"coins", 3}, {"level", 3}}));
}

TEST_F(SqliteStoreTest, ASaveThatRefusesChangesIsPlayedOnButNotBlamedOnTheDisk) {
    // SQLite refuses an insert into a view that has no INSTEAD OF trigger, the second save aborts
    // inserts by its own trigger, and in the third a row without a note breaks the NOT NULL rule.
    // Reading key and value works in all three.
    for (const auto& [name, sql] : kSavesThatRefuseChanges) {
        const std::string file = folder / name;
        makeSave(file, sql);
        log.clear();
        {
            SqliteStore store(file);
            // Two different values, so the second commit has a change of its own to save and fails
            // again, yet no second warning may follow.
            for (const int coins : {5, 6}) {
                store.setInt("coins", coins);
                store.commit();
            }
            EXPECT_EQ(store.find("coins"), 6) << name;
            EXPECT_EQ(store.takeTrouble(), SqliteStore::Trouble::kCannotSave) << name;
            EXPECT_EQ(log.size(), 1u) << name;
        }
        // The old content must survive: a save that refuses changes is neither set aside nor
        // replaced by a new one.
        EXPECT_EQ(SqliteStore(file).values(), (Values{{"coins", 4}})) << name;
    }
}

TEST_F(SqliteStoreTest, OnANearlyFullDiskMakesRoomInsteadOfComplaining) {
    {
        // Declared before the store, so the limit still holds while the store closes. With pages
        // of 4096 bytes, a commit adds at least 4120 bytes to the log, so about seven fit into
        // 30,000. Fifty commits succeed only if the log is folded into the file and used again
        // from its start.
        const SmallDisk tight(30'000);
        SqliteStore store(path);
        for (int coins = 1; coins <= 50; ++coins) {
            store.setInt("coins", coins);
            store.commit();
        }
    }
    EXPECT_EQ(log.size(), 0u);
    EXPECT_EQ(SqliteStore(path).find("coins"), 50);
}

/// The parameter tells whether the run before was killed, which leaves its values in the journal.
class ReadOnlyDisk : public SqliteStoreTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(SqliteStore, ReadOnlyDisk, testing::Bool());

TEST_P(ReadOnlyDisk, PlaysOnFromTheSaveAndCatchesUpLater) {
    {
        // For a killed run the values are first played under another name, and path receives only
        // the copies made below.
        const std::string before = GetParam() ? folder / "killed" : path;
        SqliteStore store(before);
        store.setInt("coins", 5);
        store.setInt("level", 2);
        store.commit();
        for (const char* part : {"", "-wal"}) {
            // Copied while the store is still open, so the values are still in the log, as a kill
            // would leave them. Closing first would fold them into the file.
            if (GetParam()) fs::copy_file(before + part, path + part);
        }
    }
    // The folder has to stay readable and searchable for the loop to reach its files, which both
    // uses below respect.
    const auto allow = [this](fs::perms permissions) {
        fs::permissions(folder.path(), permissions);
        for (const auto& file : fs::directory_iterator(folder.path())) fs::permissions(file, permissions);
    };
    const auto playWhileReadOnly = [&] {
        // Permissions do not bind root, so root plays as somebody else.
        constexpr uid_t kNobody = 65534;
        const uid_t user = geteuid();
        // Done before the switch of user, since only the owner of a file or root may change its
        // permissions.
        allow(fs::perms(0555));
        if (user == 0 && seteuid(kNobody) != 0) return false;

        SqliteStore store(path);
        // Reads 5 from the files that cannot be written and sets 6, which shows that the old save
        // is loaded and not taken for a new game.
        store.setInt("coins", store.getInt("coins", 0) + 1);
        store.commit();

        if (seteuid(user) != 0) return false;
        allow(fs::perms::owner_all);
        // The same store, opened while nothing could be written, must now save the waiting 6
        // without a restart and without another change.
        store.commit();
        // Permissions stand in for the disk, so the trouble is told as theirs.
        return store.takeTrouble() == SqliteStore::Trouble::kFileNotWritable;
    };
    EXPECT_TRUE(playWhileReadOnly());
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(SqliteStore(path).values(), (Values{{"coins", 6}, {"level", 2}}));
}

TEST_F(SqliteStoreTest, TellsTrulyWhyItMayNotSaveAndCatchesUpOnceAllowed) {
    // One way in which saving is forbidden. The permissions are octal digits as text, and reason
    // is the wording expected in brackets in the warning.
    struct Case {
        const char* name;
        bool saved;
        const char* file;
        const char* folder;
        SqliteStore::Trouble trouble;
        const char* reason;
    };
    const Case cases[]{
        {"a save that may not be changed", true, "444", "777", SqliteStore::Trouble::kFileNotWritable,
         "the file may not be written"},
        {"a save in a folder that may not be changed", true, "666", "555",
         SqliteStore::Trouble::kFolderNotWritable, "its folder cannot be written to"},
        {"a new game in a folder that may not be changed", false, "", "555",
         SqliteStore::Trouble::kFolderNotWritable, "its folder cannot be written to"},
    };
    const fs::path place = folder / "place";
    // Opens the outer folder to the other user, so that only the permissions of place decide the
    // outcome.
    fs::permissions(folder.path(), fs::perms::all);
    const auto allow = [&](const Case& c) {
        // Base 8 turns "555" into 0555. An empty text would make std::stoi throw, so the file's
        // permissions are read only when there is a save.
        fs::permissions(place, fs::perms(std::stoi(c.folder, nullptr, 8)));
        if (c.saved) fs::permissions(place / "save", fs::perms(std::stoi(c.file, nullptr, 8)));
    };
    for (const Case& c : cases) {
        fs::remove_all(place);
        fs::create_directory(place);
        if (c.saved) save(place / "save", {{"coins", 5}});
        allow(c);
        log.clear();
        // Lives longer than the change of user below: the store is opened and fails as the player,
        // then goes on after the permissions are widened.
        std::optional<SqliteStore> store;
        {
            const AsAnotherUser player;
            store.emplace(place / "save");
            store->setInt("coins", 6);
            store->commit();
        }
        EXPECT_EQ(store->takeTrouble(), c.trouble) << c.name;
        ASSERT_EQ(log.size(), 1u) << c.name;
        EXPECT_NE(log[0].find(std::string("(") + c.reason + ")"), std::string::npos) << log[0];

        // The game is still running when the permissions are widened. For a new game the file's
        // permissions are given but not used.
        allow({.saved = c.saved, .file = "666", .folder = "777"});
        // One more change leads to a commit that must also carry the 6 coins refused before, so
        // the next store finds both values.
        store->setInt("level", 2);
        store->commit();
        // Closed before the save is opened again, or the new store would be refused as a second
        // copy.
        store.reset();
        EXPECT_EQ(SqliteStore(place / "save").values(), (Values{{"coins", 6}, {"level", 2}})) << c.name;
    }
}

TEST_F(SqliteStoreTest, ALockFileThatCannotBeOpenedLeavesTheSaveItselfToBeLockedAndSaved) {
    // Ways to put something at the lock's name that the player cannot open. They run before the
    // switch of user, so that under root the files belong to root and not to the player.
    const std::pair<const char*, std::function<void(const std::string&)>> locks[]{
        {"another user's",
         [this](const std::string& lock) {
             folder.write("save.lock", "");
             fs::permissions(lock, fs::perms::owner_read | fs::perms::owner_write);
         }},
        {"one that nobody may read",
         [this](const std::string& lock) {
             folder.write("save.lock", "");
             fs::permissions(lock, fs::perms::none);
         }},
        {"a folder", [](const std::string& lock) { fs::create_directory(lock); }},
    };
    fs::permissions(folder.path(), fs::perms::all);
    for (const auto& [name, makeLock] : locks) {
        for (const bool saved : {false, true}) {
            // Runs as the original user again, since the player of the round before has gone out
            // of scope. The lock may be a folder, hence remove_all.
            for (const char* old : {"save", "save.lock", "save-wal"}) fs::remove_all(folder / old);
            makeLock(folder / "save.lock");
            // From here the save is made and played by the same user, so only the lock file stands
            // in the way.
            const AsAnotherUser player;
            if (saved) save({{"coins", 5}});
            {
                SqliteStore store(path);
                // Without a usable lock file, the lock on the save itself still has to keep a
                // second store out.
                EXPECT_THROW(SqliteStore{path}, StartupError) << name;
                store.setInt("coins", 670);
                store.commit();
                EXPECT_EQ(store.takeTrouble(), std::nullopt) << name;
            }
            EXPECT_EQ(SqliteStore(path).find("coins"), 670) << name << (saved ? ", with a save" : "");
        }
    }
    EXPECT_TRUE(log.empty());
}

/// A copy of the game in a process of its own, which plays a save one frame at a time as the test tells it,
/// on a clock of its own. It is killed when the test is done with it.
class Copy {
public:
    /// What a copy answers, besides the trouble of a frame.
    enum Answer { kStarted = 100, kRefused, kPaused, kNoTrouble };
    /// Where a copy says `kPaused`. In the moment that a damaged save has been set aside and its logs not
    /// yet, it waits until it is told to go on. In each fold of the log into the file, it takes a while
    /// longer, as on a slow disk.
    enum class Pause { kNever, kSettingAside, kFolding };
    // Long enough for the test to have a frame played while the fold is still under way.
    static constexpr auto kSlowFold = std::chrono::milliseconds(300);

    /// Starts at once, but is waited for only by `answer`.
    explicit Copy(const std::string& save, Pause pause = Pause::kNever) {
        // A copy that has ended, as one that was refused, is told nothing more.
        std::signal(SIGPIPE, SIG_IGN);
        // One pipe for each direction: the first carries orders to the child, the second its
        // answers back.
        int orders[2], answers[2];
        if (pipe(orders) != 0 || pipe(answers) != 0) ADD_FAILURE() << "no pipes";
        child_ = fork();
        // The child never leaves play, which ends in _exit. Otherwise it would run the rest of the
        // test a second time, along with the fixture's destructors.
        if (child_ == 0) {
            // Keeping this end would make the child a writer to its own orders, and it would never
            // see the pipe end when the test goes away.
            close(orders[1]);
            close(answers[0]);
            play(save, pause, orders[0], answers[1]);
        }
        close(orders[0]);
        // With the parent's copy closed, a child that has ended shows up as the end of the pipe,
        // so answer returns at once and does not wait out its time.
        close(answers[1]);
        orders_ = orders[1];
        answers_ = answers[0];
    }
    Copy(const Copy&) = delete;
    ~Copy() {
        // After quit or kill child_ is -1, and a signal sent to process -1 would reach every
        // process that this user may signal.
        if (child_ > 0) kill();
        close(orders_);
        close(answers_);
    }

    /// Nothing when the copy says nothing in that time, as one that hangs.
    std::optional<int> answer(std::chrono::milliseconds wait = std::chrono::seconds(10)) {
        pollfd heard{.fd = answers_, .events = POLLIN, .revents = 0};
        int said = 0;
        // A child that has ended also wakes poll, and read then returns 0. So nothing means either
        // silence for the whole wait or a copy that is gone.
        if (poll(&heard, 1, static_cast<int>(wait.count())) != 1 || read(answers_, &said, sizeof said) <= 0) {
            return std::nullopt;
        }
        return said;
    }
    /// A frame that sets the coins, a sixtieth of a second after the last; it answers with its trouble.
    std::optional<int> play(int coins) { return order({kPlay, coins, 17}); }
    /// A frame that changes nothing, so many milliseconds after the last.
    std::optional<int> idle(int milliseconds) { return order({kIdle, 0, milliseconds}); }
    /// After a pause, or before the start is answered.
    void goOn() { order({kGoOn, 0, 0}, false); }
    /// Ends the game as a player does, and tells how it exited.
    int quit() {
        order({kQuit, 0, 0}, false);
        return exitStatus();
    }
    void kill() {
        ::kill(child_, SIGKILL);
        // Waits until the process is really gone, and its locks with it, so the test may open the
        // save right after.
        exitStatus();
    }

private:
    enum What { kPlay, kIdle, kGoOn, kQuit };
    // Sent as raw bytes, which works because both ends are the same program after a fork. It is
    // far smaller than what a pipe writes in one piece, so orders arrive whole.
    struct Order {
        What what;
        int coins;
        int milliseconds;
    };

    [[noreturn]] static void play(const std::string& save, Pause pause, int orders, int answers) {
        const auto tell = [answers](int said) {
            if (write(answers, &said, sizeof said) <= 0) _exit(1);
        };
        const auto hear = [orders] {
            Order order{};
            // Anything shorter than an order, such as the 0 bytes at the end of the pipe, ends the
            // child, so it does not outlive the test.
            if (read(orders, &order, sizeof order) != sizeof order) _exit(1);
            return order;
        };
        // Moves only by the milliseconds in the orders, so what the store does by this clock does
        // not depend on how fast the test runs.
        SqliteStore::Clock::time_point now{};
        const SqliteStore::Seams seams{.now = [&now] { return now; },
                                       .settingAside =
                                           [&] {
                                               if (pause != Pause::kSettingAside) return;
                                               tell(kPaused);
                                               // Any order ends the pause. It is used up here and
                                               // never reaches the loop of frames.
                                               hear();
                                           },
                                       .folding =
                                           [&] {
                                               if (pause != Pause::kFolding) return;
                                               // Said from the store's own thread, so it may come
                                               // before or after the answer of a frame. A single
                                               // int is written to the pipe in one piece, so the
                                               // two cannot mix.
                                               tell(kPaused);
                                               std::this_thread::sleep_for(kSlowFold);
                                           }};
        std::optional<SqliteStore> store;
        try {
            store.emplace(save, seams);
        } catch (const StartupError&) {
            tell(kRefused);
            _exit(0);
        }
        tell(kStarted);
        for (Order order = hear(); order.what != kQuit; order = hear()) {
            // The clock moves before the commit, so the store sees the new time in this very
            // frame.
            now += std::chrono::milliseconds(order.milliseconds);
            if (order.what == kPlay) store->setInt("coins", order.coins);
            store->commit();
            const std::optional<SqliteStore::Trouble> trouble = store->takeTrouble();
            // Troubles and answers travel as the same kind of int. Answer counts from 100, which
            // keeps them apart as long as no trouble has such a value.
            tell(trouble ? static_cast<int>(*trouble) : kNoTrouble);
        }
        // Closes the store as a proper quit does, since _exit runs no destructors.
        store.reset();
        _exit(0);
    }

    std::optional<int> order(Order order, bool answered = true) {
        // SIGPIPE is ignored, so writing to a copy that has ended fails here and gives nothing,
        // and the test is not killed.
        if (write(orders_, &order, sizeof order) <= 0) return std::nullopt;
        return answered ? answer() : std::nullopt;
    }
    int exitStatus() {
        int status = 0;
        // The exchange forgets the process as it is waited for, so it is neither waited for nor
        // signalled twice.
        waitpid(std::exchange(child_, -1), &status, 0);
        // An exit gives its code and a signal its negative number, so a clean quit is 0 and
        // SIGKILL is -9.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    pid_t child_ = -1;
    int orders_ = -1;
    int answers_ = -1;
};

constexpr int kNoTrouble = Copy::kNoTrouble;
constexpr int kCannotSave = static_cast<int>(SqliteStore::Trouble::kCannotSave);

/// What the file holds, read as any other program would, with a log beside it applied, and whether it is
/// sound. Nothing when it cannot be read at all.
std::optional<std::pair<Values, bool>> readAsAnotherProgram(const std::string& path) {
    // Checked first, because sqlite3_open may create a missing file, and the look itself would
    // then spoil tests that expect none.
    if (!fs::exists(path)) return std::nullopt;
    sqlite3* opened = nullptr;
    sqlite3_open(path.c_str(), &opened);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    // Runs a query for pairs of text and number. A statement that cannot be prepared gives no
    // rows, so a file that is no database comes out with no values and as not sound.
    const auto rows = [&](const char* sql) {
        std::vector<std::pair<std::string, int>> found;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr) != SQLITE_OK) return found;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // Copied into a string at once, as SQLite's pointer is valid only until the next step
            // or the finalize.
            found.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                               sqlite3_column_int(statement, 1));
        }
        sqlite3_finalize(statement);
        return found;
    };
    // The constant 0 fills the second column that rows reads. A sound file gives the single row
    // "ok", while a damaged one gives a row for each problem.
    const auto checked = rows("SELECT integrity_check, 0 FROM pragma_integrity_check");
    const auto saved = rows("SELECT key, value FROM saved");
    return std::pair(Values(saved.begin(), saved.end()), checked.size() == 1 && checked[0].first == "ok");
}

TEST_F(SqliteStoreTest, ASaveMovedWhilePlayingHoldsTheLastCommitAfterAQuitOrAKill) {
    const fs::path game = folder / "game";
    const std::string played = game / "save.db";
    /// What is done to the save while it is played, and where it is then.
    const std::tuple<const char*, std::function<void()>, std::string> moves[]{
        {"renamed", [&] { fs::rename(played, game / "moved.db"); }, game / "moved.db"},
        {"moved to another folder", [&] { fs::rename(played, folder / "moved.db"); }, folder / "moved.db"},
        {"in a folder that is renamed", [&] { fs::rename(game, folder / "renamed"); },
         folder / "renamed/save.db"},
        {"renamed twice",
         [&] {
             fs::rename(played, game / "moved.db");
             fs::rename(game / "moved.db", game / "moved again.db");
         },
         game / "moved again.db"},
    };
    /// How the game goes on after the move, and how many coins it has then.
    const std::tuple<const char*, std::function<void(Copy&)>, int> endings[]{
        {"plays a frame and quits", [](Copy& copy) { copy.play(670), copy.quit(); }, 670},
        {"plays a frame and is killed", [](Copy& copy) { copy.play(670), copy.kill(); }, 670},
        {"quits at once", [](Copy& copy) { copy.quit(); }, 970},
        {"idles a frame and quits", [](Copy& copy) { copy.idle(17), copy.quit(); }, 970},
        {"idles a frame and is killed", [](Copy& copy) { copy.idle(17), copy.kill(); }, 970},
    };
    for (const auto& [how, move, found] : moves) {
        for (const auto& [then, end, coins] : endings) {
            for (const char* old : {"game", "renamed", "moved.db", "moved.db-wal"})
                fs::remove_all(folder / old);
            // The folder game was just removed, so this store also makes it anew.
            save(played, {{"coins", 1000}});
            Copy copy(played);
            ASSERT_EQ(copy.answer(), Copy::kStarted);
            copy.play(970);
            // The copy still has the file open. A rename changes only the name, so the copy holds
            // the same file under a name it was not told.
            move();
            end(copy);
            EXPECT_EQ(SqliteStore(found).find("coins"), coins) << how << ", then " << then;
            // A log left at the old name would lie beside whatever save is put there next.
            EXPECT_FALSE(fs::exists(played + "-wal")) << how << ", then " << then;
        }
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(SqliteStoreTest, ASaveReplacedWhilePlayingIsLeftAsItWasPut) {
    // Far larger than the save being played, so pages of the played save written into it would
    // show as wrong values or as an unsound file.
    Values other{{"coins", 5}};
    for (int i = 0; i < 900; ++i) other["key" + std::to_string(i)] = i;
    save(folder / "other.db", other);
    const std::string played = folder / "save.db";
    /// What is done to the save while it is played, what is then at its name, and where the game is.
    const std::tuple<const char*, std::function<void()>, std::optional<Values>, std::string> replacements[]{
        {"by another save",
         [&] {
             fs::copy_file(folder / "other.db", folder / "x");
             // Copied beside first and then renamed, which puts a different file at the name while
             // the game keeps the old one open. Copying straight over it would change the very
             // file that is being played.
             fs::rename(folder / "x", played);
         },
         other, ""},
        {"by an older copy",
         [&] {
             // Copies the file without its log. The 970 coins are still only in the log, which is
             // why this older copy has 1000.
             fs::copy_file(played, folder / "x");
             fs::rename(folder / "x", played);
         },
         Values{{"coins", 1000}}, ""},
        {"by nothing, linked to another name first",
         [&] {
             // The second name keeps the played file reachable once its first name is removed, so
             // the test can check that it holds the 970 of the last good commit.
             fs::create_hard_link(played, folder / "linked.db");
             fs::remove(played);
         },
         std::nullopt, folder / "linked.db"},
    };
    for (const auto& [how, replace, left, kept] : replacements) {
        for (const bool killed : {false, true}) {
            const std::string what = std::string(how) + (killed ? ", then killed" : ", then quit");
            for (const char* old : {"save.db", "save.db-wal", "linked.db"}) fs::remove(folder / old);
            save(played, {{"coins", 1000}});
            {
                Copy copy(played);
                ASSERT_EQ(copy.answer(), Copy::kStarted);
                copy.play(970);
                replace();
                EXPECT_EQ(copy.play(670), kCannotSave) << what;
                // The trouble is told once. The save still has no place to go, but the next frame
                // does not repeat it.
                EXPECT_EQ(copy.play(600), kNoTrouble) << what;
                // Both sides of the conditional must have one type, so the exit status of quit is
                // cast away to match kill.
                killed ? copy.kill() : void(copy.quit());
            }
            const auto found = readAsAnotherProgram(played);
            EXPECT_EQ(found, left ? std::optional(std::pair(*left, true)) : std::nullopt) << what;
            EXPECT_FALSE(fs::exists(played + "-wal")) << what;
            if (!kept.empty()) {
                EXPECT_EQ(readAsAnotherProgram(kept), std::pair(Values{{"coins", 970}}, true));
            }
        }
    }
}

/// Whether a copy of the file alone, as a backup tool or a move to another disk makes, soon holds the coins:
/// the log is folded into the file away from the frames, within moments.
bool aCopySoonHolds(const std::string& file, const std::string& copy, int coins) {
    // Real time and not the copy's clock, because the fold runs on a thread of its own and may end
    // a little after the frame has answered.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    do {
        // May catch the file in the middle of a fold. Such a copy does not show the coins, so it
        // is overwritten and tried again.
        fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
        const auto found = readAsAnotherProgram(copy);
        if (found && found->first == Values{{"coins", coins}}) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

TEST_F(SqliteStoreTest, TheFileAloneHoldsWhatWasPlayedUpToASecondBefore) {
    const std::string played = folder / "save.db";
    /// How the game is played before the file alone is copied, and how many coins the copy has.
    const std::tuple<const char*, std::function<void(Copy&)>, int> plays[]{
        {"a change, and then none for a second",
         [](Copy& copy) {
             copy.play(970);
             // One frame that moves the copy's clock by a whole second. Nothing has to wait for
             // that second to pass.
             copy.idle(1000);
         },
         970},
        {"a change in every frame for a second",
         [](Copy& copy) {
             // Sixty frames of 17 milliseconds make 1020, and the last sets 960. There is no quiet
             // frame among them, so the fold must not wait for one.
             for (int coins = 901; coins <= 960; ++coins) copy.play(coins);
         },
         960},
    };
    for (const auto& [how, play, coins] : plays) {
        for (const char* old : {"save.db", "save.db-wal", "backup.db"}) fs::remove(folder / old);
        save(played, {{"coins", 1000}});
        Copy copy(played);
        ASSERT_EQ(copy.answer(), Copy::kStarted);
        play(copy);
        // The copy is still running here, so the coins cannot have reached the file by the fold
        // that comes with closing.
        EXPECT_TRUE(aCopySoonHolds(played, folder / "backup.db", coins)) << how;
    }

    // As a move to another disk is: a copy of the file, after which the game has no name to save by.
    Copy copy(played);
    ASSERT_EQ(copy.answer(), Copy::kStarted);
    copy.play(970);
    copy.idle(1000);
    ASSERT_TRUE(aCopySoonHolds(played, folder / "moved.db", 970));
    // Only the name goes: the copy keeps the removed file open, but nothing it writes there could
    // be found again.
    fs::remove(played);
    EXPECT_EQ(copy.play(670), kCannotSave);
    copy.kill();
    EXPECT_EQ(SqliteStore(folder / "moved.db").find("coins"), 970);
    // The game must not make a new save at the old name, which would be taken for the real one at
    // the next start.
    EXPECT_FALSE(fs::exists(played));
    EXPECT_FALSE(fs::exists(played + "-wal"));
}

TEST_F(SqliteStoreTest, AFrameThatCommitsWhileTheLogIsFoldedHasItSavedBeforeItEnds) {
    const std::string played = folder / "save.db";
    save(played, {{"coins", 1000}});
    Copy copy(played, Copy::Pause::kFolding);
    ASSERT_EQ(copy.answer(), Copy::kStarted);
    copy.play(970);
    // The idle frame asks for the fold, which says so from its own thread, before or after the frame answers.
    const std::optional<int> idle = copy.idle(600);
    EXPECT_THAT((std::array{idle, copy.answer()}), testing::UnorderedElementsAre(kNoTrouble, Copy::kPaused));
    // Played while the fold still sleeps for its 300 milliseconds. The answer promises that the
    // commit is on record, and the kill right after allows no later chance to save it.
    EXPECT_EQ(copy.play(960), kNoTrouble);
    copy.kill();
    EXPECT_EQ(SqliteStore(played).find("coins"), 960);
}

TEST_F(SqliteStoreTest, ACopyThatFollowsAMovedSaveLeavesTheLogOfTheNextOneAlone) {
    const std::string played = folder / "save.db";
    // So that each copy has only the lock on the save itself.
    fs::create_directory(folder / "save.db.lock");
    save(played, {{"coins", 1000}});
    Copy first(played);
    ASSERT_EQ(first.answer(), Copy::kStarted);
    first.play(970);
    fs::rename(played, folder / "moved.db");

    // The name is free after the rename, so this copy starts a save of its own there, with a log
    // at the name that the first copy's log had.
    Copy next(played);
    ASSERT_EQ(next.answer(), Copy::kStarted);
    next.play(300);
    // Falls between two commits of the other copy. The first must now write beside moved.db,
    // because using the old log's name would damage or remove what the second has just written.
    first.play(670);
    next.play(301);
    // Killed and not quit, so no closing fold tidies up, and 301 is found only if the log or the
    // file really holds it.
    next.kill();
    first.kill();
    EXPECT_EQ(SqliteStore(played).find("coins"), 301);
    EXPECT_EQ(SqliteStore(folder / "moved.db").find("coins"), 670);
}

TEST_F(SqliteStoreTest, ALockFileThatIsAPipeLeavesTheSaveItselfToBeLocked) {
    const std::string played = folder / "save.db";
    // Opening a pipe for reading or writing alone waits for somebody at the other end, so a store
    // that opened it that way would hang. The wait in answer then turns the hang into a failure.
    ASSERT_EQ(mkfifo((folder / "save.db.lock").c_str(), 0600), 0);
    Copy first(played);
    ASSERT_EQ(first.answer(), Copy::kStarted) << "a start that waits for a writer to the pipe";
    EXPECT_EQ(Copy(played).answer(), Copy::kRefused);
    first.play(670);
    EXPECT_EQ(first.quit(), 0);
    EXPECT_EQ(SqliteStore(played).find("coins"), 670);
}

TEST_F(SqliteStoreTest, NoSecondCopyStartsWhileADamagedSaveIsSetAsideAndMadeAnew) {
    const std::string played = folder / "save.db";
    /// The name that the second copy starts on, and what is done first.
    const std::tuple<const char*, std::string, std::function<void()>> seconds[]{
        {"by a link to the save", folder / "link.db",
         [&] { fs::create_symlink("save.db", folder / "link.db"); }},
        {"beside a lock file that cannot be opened", played,
         [&] { fs::create_directory(folder / "save.db.lock"); }},
    };
    const std::string damaged(5000, 'x');
    for (const auto& [how, name, prepare] : seconds) {
        for (const auto& file : fs::directory_iterator(folder.path())) fs::remove_all(file);
        prepare();
        folder.write("save.db", damaged);
        // Stops the first copy at the moment when the damaged file is already moved and the new
        // save is not yet made, which is when the name looks free.
        Copy first(played, Copy::Pause::kSettingAside);
        ASSERT_EQ(first.answer(), Copy::kPaused) << how;

        Copy second(name);
        // The second copy may be refused at once or may wait for the first, and both are fine.
        // After this short time without an answer, the first is told to go on and the second is
        // asked again.
        const std::optional<int> early = second.answer(std::chrono::milliseconds(300));
        first.goOn();
        ASSERT_EQ(first.answer(), Copy::kStarted) << how;
        EXPECT_EQ(early ? early : second.answer(), Copy::kRefused) << how;
        // A refused copy cannot act on this. One that was let in would write 300 into the save,
        // which the check for 670 could show.
        second.play(300);
        // The damage was found at the start, but it is told with the first frame.
        EXPECT_EQ(first.play(670), static_cast<int>(SqliteStore::Trouble::kWasDamaged)) << how;
        second.kill();
        first.kill();
        EXPECT_EQ(SqliteStore(played).find("coins"), 670) << how;
        EXPECT_TRUE(folder.read("save.db.damaged") == damaged) << how;
    }
}

TEST_F(SqliteStoreTest, ASaveThatMayNotBeReadOrSetAsideSaysWhoCanAllowIt) {
    // Only root can give a file to another user, so somebody else plays where that matters.
    constexpr uid_t kNobody = 65534;
    const bool root = geteuid() == 0;
    fs::permissions(folder.path(), fs::perms::all);
    /// Whose the file or folder is, and what must be done to it.
    struct Case {
        const char* name;
        bool theirs;
        bool damaged;
        const char* advice;
    };
    const Case cases[]{
        {"the player's unreadable save", false, false,
         "Allow the user who plays to read and change that file, in the file's properties, and start the "
         "game again."},
        {"another's unreadable save", true, false,
         "Only the owner of that file, or whoever looks after this computer, can allow the user who plays to "
         "read and change it. Then start the game again."},
        {"a damaged save in the player's folder that may not be changed", false, true,
         "Allow changes in the folder that holds it, in the folder's properties, and start the game again. A "
         "new game then begins."},
        {"a damaged save in another's folder that may not be changed", true, true,
         "Only the owner of the folder that holds it, or whoever looks after this computer, can allow "
         "changes in that folder. Then start the game again, and a new game begins."},
    };
    for (const Case& c : cases) {
        // Without root there is no way to make a file that belongs to somebody else.
        if (c.theirs && !root) continue;
        const fs::path place = folder / c.name;
        fs::create_directory(place);
        const std::string save = place / "save.db";
        if (c.damaged) {
            folder.write(std::string(c.name) + "/save.db", std::string(5000, 'x'));
        } else {
            { const SqliteStore made(save); }
            fs::permissions(save, fs::perms::none);
        }
        if (root && !c.theirs) {
            // Hands both the folder and the save to the player, so the advice must be for an owner
            // who can change the permissions alone.
            for (const fs::path& mine : {place, fs::path(save)})
                ASSERT_EQ(chown(mine.c_str(), kNobody, kNobody), 0);
        }
        fs::permissions(place, fs::perms(0555));
        // Made after the permissions and owners are set, and gone at the end of the round, so the
        // next folder is again made by the original user.
        const AsAnotherUser player;
        try {
            SqliteStore store(save);
            ADD_FAILURE() << c.name << " started";
        } catch (const StartupError& error) {
            // The blank line before it makes sure that the advice begins a paragraph of its own.
            EXPECT_NE(error.explanation().find("\n\n" + std::string(c.advice)), std::string::npos)
                << c.name << ":\n"
                << error.explanation();
        }
    }
}

TEST_F(SqliteStoreTest, AKillLeavesAWholeCommitAndLosesNoneBeforeIt) {
    constexpr int kKeys = 400;  // more than fit one page of the file
    for (int kills = 0; kills < 30; ++kills) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SqliteStore store(path);
            // Goes on from the round that the killed run before left, so the rounds only grow
            // across the kills.
            for (int round = store.getInt("key0", 0) + 1;; ++round) {
                // One commit changes every key to the same round, so a commit that was saved only
                // in part would show as keys with different rounds.
                for (int i = 0; i < kKeys; ++i) store.setInt("key" + std::to_string(i), round);
                store.commit();
                // Written only after the commit has returned, so a round that the test reads from
                // the pipe must be found in the save.
                if (write(ready[1], &round, sizeof round) < 0) _exit(1);
            }
        }
        // Leaves the child as the only writer, so the loop that reads the remaining rounds ends
        // once the child is dead.
        close(ready[1]);
        int committed = 0;
        // Waits for the first commit, so there is something to lose before the kill.
        ASSERT_GT(read(ready[0], &committed, sizeof committed), 0);
        // The delay grows from 0 to 29 * 137 = 3973 microseconds, which moves the kill across
        // different moments of a commit.
        std::this_thread::sleep_for(std::chrono::microseconds(kills * 137));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ready[0], &committed, sizeof committed) > 0) continue;
        close(ready[0]);

        const Values values = SqliteStore(path).values();
        ASSERT_EQ(values.size(), std::size_t{kKeys});
        // The save may be ahead of the pipe: a kill between the commit and the write leaves, say,
        // round 8 in the file with 7 as the last number read. It may never be behind.
        ASSERT_GE(values.at("key0"), committed);
        for (const auto& [key, round] : values) ASSERT_EQ(round, values.at("key0")) << key;
    }
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace tansyfold
