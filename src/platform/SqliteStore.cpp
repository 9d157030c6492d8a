#include "platform/SqliteStore.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "platform/StartupError.h"

namespace tansyfold {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

/// How soon after the first commit that the file alone lacks the log is folded into it: when a frame writes
/// nothing, or else with any frame.
constexpr auto kFoldWhenIdle = 500ms;
constexpr auto kFoldAtTheLatest = 1s;
/// How long a start waits for another copy to set a damaged save aside or make it anew.
constexpr auto kFolderWait = 2s;
constexpr auto kFolderPoll = 10ms;
/// As many as the system itself follows.
constexpr int kMostLinks = 40;

/// With symbolic links followed, so that a save has one lock beside it, whatever it is called. A link that
/// leads nowhere is followed too, as it may while a damaged save is made anew.
fs::path trueName(const fs::path& path) {
    fs::path name = fs::absolute(path);
    for (int links = 0; links < kMostLinks; ++links) {
        std::error_code unreachable;
        const fs::path folder = fs::weakly_canonical(name.parent_path(), unreachable);
        if (unreachable) return fs::absolute(path);
        name = folder / name.filename();
        if (!fs::is_symlink(fs::symlink_status(name, unreachable))) return name;
        const fs::path target = fs::read_symlink(name, unreachable);
        if (unreachable) return fs::absolute(path);
        name = folder / target;
    }
    return fs::absolute(path);
}

/// Whether the user is refused `access` to the file, which SQLite tells no differently from a failing disk.
bool refuses(const fs::path& path, int access) {
    return faccessat(AT_FDCWD, path.c_str(), access, AT_EACCESS) != 0 && errno == EACCES;
}

/// Whether only its owner, or whoever looks after the computer, can change the permissions of the file.
bool ownedByAnother(const fs::path& path) {
    struct stat found {};
    return stat(path.c_str(), &found) == 0 && found.st_uid != geteuid();
}

StartupError inUse(const fs::path& path) {
    return StartupError(fmt::format("another copy of the game is already playing {}", path.string()),
                        fmt::format("It is already open, playing this saved game:\n{}\n\n"
                                    "Play on in the window that is open, or close it and try again.",
                                    path.string()));
}

/// Why the lock on the save could not be had, which is why it cannot be saved.
SaveFile::Failure lockFailure(FileLock::Result result, std::error_code failure) {
    if (result == FileLock::Result::kHeldByAnother) {
        return {"another copy of the game has it open", SaveFile::Cause::kUnknown};
    }
    const bool disk = failure == std::errc::read_only_file_system || failure == std::errc::no_space_on_device;
    return {failure.message(), disk ? SaveFile::Cause::kFullOrReadOnlyDisk : SaveFile::Cause::kUnknown};
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& path) : SqliteStore(path, Seams{}) {}

SqliteStore::SqliteStore(const fs::path& path, Seams seams)
    : path_(trueName(path)), seams_(std::move(seams)) {
    // Before the lock is made beside it: SQLite would wait for ever on a pipe, and play on a device.
    std::error_code unknown;
    const fs::file_status found = fs::status(path_, unknown);
    if (fs::exists(found) && !fs::is_regular_file(found)) {
        throw StartupError(fmt::format("the saved game {} is not a plain file", path_.string()),
                           fmt::format("Its saved game should be a file, but is not:\n{}\n\n"
                                       "Move that out of the way and start the game again. A new game "
                                       "then begins.",
                                       path_.string()));
    }
    // A save that is not there yet is made empty, for two copies that start at once to lock the same file.
    const FileLock::Result name = lock_.take(pathWith(".lock"));
    if (name == FileLock::Result::kHeldByAnother) throw inUse(path_);
    if (name == FileLock::Result::kUnavailable) {
        logDebug(fmt::format("cannot lock {} ({}); the lock on the save keeps a second copy out",
                             pathWith(".lock"), lock_.failure().message()));
        lockFolderForAMoment();
    }
    if (saveLock_.take(path_) == FileLock::Result::kHeldByAnother) throw inUse(path_);
    if (fs::exists(path_, unknown) || unknown) load();
    // Setting the file up waits for the disk, which is better done now than in a frame.
    flush();
    folderLock_.release();
    folding_ = std::jthread([this](const std::stop_token& stop) { foldWhenAsked(stop); });
}

SqliteStore::~SqliteStore() {
    folding_.request_stop();
    folding_.join();
    watch();
}

void SqliteStore::lockFolderForAMoment() {
    const auto until = Clock::now() + kFolderWait;
    FileLock::Result folder = FileLock::Result::kHeldByAnother;
    while ((folder = folderLock_.takeFolder(path_.parent_path())) == FileLock::Result::kHeldByAnother &&
           Clock::now() < until) {
        std::this_thread::sleep_for(kFolderPoll);
    }
    if (folder == FileLock::Result::kHeldByAnother) throw inUse(path_);
    if (folder == FileLock::Result::kUnavailable) {
        logDebug(fmt::format("cannot lock the folder {} either ({})", path_.parent_path().string(),
                             folderLock_.failure().message()));
    }
}

void SqliteStore::load() {
    std::string reason;
    for (const auto access : {SaveFile::Access::kNormal, SaveFile::Access::kFrozen}) {
        try {
            values_ = SaveFile(path_, access).read();
            return;
        } catch (const SaveFile::Failure& failure) {
            reason = failure.what();
            if (failure.cause == SaveFile::Cause::kDamagedContents) return moveAside(reason);
        }
    }
    // To play on from nothing would write over the real save as soon as it could be opened.
    if (refuses(path_, R_OK)) {
        const char* allow =
            ownedByAnother(path_)
                ? "Only the owner of that file, or whoever looks after this computer, can allow "
                  "the user who plays to read and change it. Then start the game again."
                : "Allow the user who plays to read and change that file, in the file's "
                  "properties, and start the game again.";
        throw StartupError(
            fmt::format("the game may not read its saved game {}", path_.string()),
            fmt::format("It is not allowed to read its saved game:\n{}\n\n{}", path_.string(), allow));
    }
    throw StartupError(fmt::format("cannot read the saved game {}: {}", path_.string(), reason),
                       fmt::format("It cannot read its saved game, and leaves it as it is:\n{}\n\n({})",
                                   path_.string(), reason));
}

void SqliteStore::moveAside(const std::string& reason) {
    std::error_code error;
    std::string aside = pathWith(".damaged");
    for (int n = 2; fs::exists(aside, error); ++n) aside = pathWith(fmt::format(".damaged-{}", n));

    fs::rename(path_, aside, error);
    if (error) {
        // Moving the file out of its folder needs the same permission as putting it aside in there.
        const bool refused =
            error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
        const char* allow =
            !refused ? "Start the game again once that folder can be changed. A new game then begins."
            : ownedByAnother(path_.parent_path())
                ? "Only the owner of the folder that holds it, or whoever looks after this computer, can "
                  "allow changes in that folder. Then start the game again, and a new game begins."
                : "Allow changes in the folder that holds it, in the folder's properties, and start the game "
                  "again. A new game then begins.";
        throw StartupError(
            fmt::format("the saved game {} is damaged and cannot be moved aside: {}", path_.string(),
                        error.message()),
            fmt::format("Its saved game is damaged, and cannot be put aside to begin anew:\n{}\n\n{}\n\n({})",
                        path_.string(), allow, error.message()));
    }
    seams_.settingAside();
    for (const char* journal : {"-wal", "-journal"}) fs::rename(pathWith(journal), aside + journal, error);
    // Nothing has the damaged file open, and the new save is locked when it is made.
    saveLock_.release();
    logWarning(fmt::format("the saved game is damaged ({}); it is kept as {}, and a new game begins", reason,
                           aside));
    trouble_ = Trouble::kWasDamaged;
}

std::optional<int> SqliteStore::find(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void SqliteStore::setInt(const std::string& key, int value) {
    if (find(key) != value) values_[key] = pending_[key] = value;
}

void SqliteStore::commit() {
    watch();
    if (unsaved_) return;
    if (foldFailed_.exchange(false)) {
        // The log still holds it all, and is folded later.
        logDebug(fmt::format("cannot fold the log into {} yet", path_.string()));
        if (!unfoldedSince_) unfoldedSince_ = seams_.now();
    }
    const bool writes = !pending_.empty();
    // In the log before the frame ends, for a kill to leave it, even if that means waiting for a fold.
    if (writes) flush();
    // A copy of the file alone, as a backup tool or a move to another disk makes, then lacks little.
    if (unfoldedSince_ && seams_.now() - *unfoldedSince_ >= (writes ? kFoldAtTheLatest : kFoldWhenIdle)) {
        askForFold();
    }
}

void SqliteStore::flush() {
    std::unique_lock lock(fileMutex_);
    const bool wasOpen = file_.has_value();
    try {
        if (!file_) {
            const FileLock::Result locked = saveLock_.take(path_);
            if (locked != FileLock::Result::kHeld) throw lockFailure(locked, saveLock_.failure());
            file_.emplace(path_, SaveFile::Access::kNormal);
        }
        file_->write(pending_);
        if (!log_) log_ = identityOf(pathWith("-wal"));
        if (!pending_.empty() && !unfoldedSince_) unfoldedSince_ = seams_.now();
        pending_.clear();
        failing_ = false;
    } catch (const SaveFile::Failure& failure) {
        file_.reset();
        log_.reset();
        // Closing folds the journal into the file, which may be all the room that was lacking.
        if (wasOpen) {
            lock.unlock();
            return flush();
        }
        if (std::exchange(failing_, true)) return;
        const auto [reason, trouble] = whyUnsaved(failure);
        logWarning(fmt::format("cannot save to {} ({}); play goes on, and is saved as soon as it can be",
                               path_.string(), reason));
        trouble_ = trouble;
    }
}

void SqliteStore::askForFold() {
    unfoldedSince_.reset();
    {
        const std::scoped_lock lock(askMutex_);
        foldAsked_ = true;
    }
    asked_.notify_one();
}

void SqliteStore::foldWhenAsked(const std::stop_token& stop) {
    for (;;) {
        {
            std::unique_lock lock(askMutex_);
            if (!asked_.wait(lock, stop, [this] { return foldAsked_; })) return;
            foldAsked_ = false;
        }
        // A frame that writes meanwhile waits for the fold. That is rare: a fold is asked for by a frame
        // that writes nothing, or in a busy game once a second, and is mostly done before the next commit.
        const std::scoped_lock lock(fileMutex_);
        if (!file_) continue;
        seams_.folding();
        try {
            file_->fold();
            ++folds_;
        } catch (const SaveFile::Failure&) {
            foldFailed_ = true;
        }
    }
}

void SqliteStore::watch() {
    if (unsaved_ || !saveLock_.isOpen() || saveLock_.isAt(path_)) return;
    if (const std::optional<fs::path> now = saveLock_.newName()) return follow(*now);
    letGo();
}

void SqliteStore::follow(const fs::path& now) {
    logDebug(
        fmt::format("the saved game {} was moved to {}, and is saved there", path_.string(), now.string()));
    const bool folded = closeAndRemoveLog();
    path_ = now;
    if (folded) return;
    // The file is given every value there instead, which at the close may hold some set since the last
    // commit.
    pending_ = values_;
    flush();
}

void SqliteStore::letGo() {
    // Whatever is at its name now, or nothing, is the user's choice, which the log must not be applied to.
    logWarning(
        fmt::format("the saved game {} was replaced or removed while it was played, and where it went "
                    "cannot be found; play goes on, and nothing more is saved",
                    path_.string()));
    closeAndRemoveLog();
    saveLock_.release();
    unsaved_ = true;
    trouble_ = Trouble::kCannotSave;
}

bool SqliteStore::closeAndRemoveLog() {
    // SQLite writes the log by the name that the file had, where the file now there would read it, and leaves
    // it there when it closes a file that was moved.
    const std::string log = pathWith("-wal");
    const std::scoped_lock lock(fileMutex_);
    bool folded = !file_ && pending_.empty();
    if (file_) {
        try {
            file_->checkpoint();
            folded = true;
        } catch (const SaveFile::Failure& failure) {
            logDebug(fmt::format("cannot fold the log into the moved save ({})", failure.what()));
        }
    }
    file_.reset();
    unfoldedSince_.reset();
    // By now that name may be the log of another copy, which plays a new save by the old name.
    if (log_ && identityOf(log) == log_) {
        std::error_code gone;
        fs::remove(log, gone);
    }
    log_.reset();
    return folded;
}

std::optional<SqliteStore::Identity> SqliteStore::identityOf(const fs::path& path) {
    struct stat found {};
    if (stat(path.c_str(), &found) != 0) return std::nullopt;
    return Identity{found.st_dev, found.st_ino};
}

std::pair<std::string, SqliteStore::Trouble> SqliteStore::whyUnsaved(const SaveFile::Failure& failure) const {
    if (refuses(path_, W_OK)) return {"the file may not be written", Trouble::kFileNotWritable};
    if (refuses(path_.parent_path(), W_OK)) {
        return {"its folder cannot be written to", Trouble::kFolderNotWritable};
    }
    return {failure.what(), failure.cause == SaveFile::Cause::kFullOrReadOnlyDisk ? Trouble::kCannotWrite
                                                                                  : Trouble::kCannotSave};
}

std::optional<SqliteStore::Trouble> SqliteStore::takeTrouble() {
    return std::exchange(trouble_, std::nullopt);
}

}  // namespace tansyfold
