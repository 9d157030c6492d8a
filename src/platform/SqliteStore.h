#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>

#include "engine/ports/Store.h"
#include "platform/FileLock.h"
#include "platform/SaveFile.h"

namespace tansyfold {

/// The saved game: all values in memory, and an SQLite file that follows them one commit at a time.
/// What the disk will not take stays pending, and is offered again with every later commit.
class SqliteStore final : public Store {
public:
    using Clock = std::chrono::steady_clock;

    /// What a test may put in place of the store's own: its clock, what happens in the moment that a
    /// damaged file has been set aside and its logs not yet, and what happens on the store's thread as it
    /// begins to fold the log into the file.
    struct Seams {
        std::function<Clock::time_point()> now = Clock::now;
        std::function<void()> settingAside = [] {};
        std::function<void()> folding = [] {};
    };

    /// Something the player should be told of. It has been logged as well.
    enum class Trouble {
        kWasDamaged,
        kCannotWrite,        ///< the disk is full or read-only
        kFileNotWritable,    ///< the user may not change the file
        kFolderNotWritable,  ///< the user may not make files in its folder, such as its log
        kCannotSave,  ///< for a reason not known to be the disk's, such as a table that refuses the row
    };

    /// Moves a damaged file aside and starts afresh. Throws `StartupError` when another copy of the game has
    /// the file, or when it is there but cannot be read or is no plain file.
    explicit SqliteStore(const std::filesystem::path& path);
    SqliteStore(const std::filesystem::path& path, Seams seams);
    /// Follows a save that was moved since the last commit.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::optional<int> find(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;
    /// Also looks whether the save is still where it was, and has the log folded into the file when it is
    /// due.
    void commit() override;

    std::map<std::string, int> values() const { return values_; }
    /// Gives each trouble once.
    std::optional<Trouble> takeTrouble();
    /// How many times the log has been folded into the file.
    int folds() const { return folds_; }

private:
    /// A file by the identity that the system gives it, which outlasts its names.
    struct Identity {
        dev_t device;
        ino_t inode;
        bool operator==(const Identity&) const = default;
    };

    void lockFolderForAMoment();
    void load();
    void moveAside(const std::string& reason);
    void flush();
    void askForFold();
    void foldWhenAsked(const std::stop_token& stop);
    void watch();
    void follow(const std::filesystem::path& now);
    void letGo();
    /// Whether the file holds all that was committed.
    bool closeAndRemoveLog();
    static std::optional<Identity> identityOf(const std::filesystem::path& path);
    std::pair<std::string, Trouble> whyUnsaved(const SaveFile::Failure& failure) const;
    std::string pathWith(const std::string& suffix) const { return path_.string() + suffix; }

    std::filesystem::path path_;
    Seams seams_;
    /// Beside the save, by its name, for the times when there is no file to lock: before the save is made,
    /// and while it is made anew. Where it cannot be had, such as beside a lock file of another user, the
    /// lock on the save must do.
    FileLock lock_;
    /// On the save's folder, while the save may be set aside or made anew, where the lock beside it
    /// cannot be had. Every copy takes it at its start, so it is held only for a moment.
    FileLock folderLock_;
    /// On the save itself, so that another name for the same file, such as a hard link, is kept out as well.
    /// Declared before `file_`, so that it is closed after SQLite has closed the file (see `FileLock`).
    FileLock saveLock_;
    std::optional<SaveFile> file_;
    /// Guards `file_`, which the thread that folds its log shares.
    std::mutex fileMutex_;
    SaveFile::Values values_;
    SaveFile::Values pending_;
    bool failing_ = false;
    /// After the save was replaced or removed while it was played, when nothing more is written.
    bool unsaved_ = false;
    std::optional<Trouble> trouble_;
    /// The log that SQLite made beside the open file, which nobody else may have by that name.
    std::optional<Identity> log_;
    /// When the first commit was written that the file alone lacks.
    std::optional<Clock::time_point> unfoldedSince_;
    std::mutex askMutex_;
    std::condition_variable_any asked_;
    bool foldAsked_ = false;
    std::atomic<bool> foldFailed_ = false;
    std::atomic<int> folds_ = 0;
    /// Folds the log into the file, which waits for the disk three times, away from the frames; a frame that
    /// writes meanwhile waits for it.
    std::jthread folding_;
};

}  // namespace tansyfold
