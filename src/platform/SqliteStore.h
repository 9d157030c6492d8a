#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/ports/Store.h"
#include "platform/FileLock.h"
#include "platform/SaveFile.h"

namespace tansyfold {

/// The saved game: all values in memory, and an SQLite file that follows them one commit at a time.
/// What the disk will not take stays pending, and is offered again with every later commit.
class SqliteStore final : public Store {
public:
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

    std::optional<int> find(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;
    void commit() override;

    std::map<std::string, int> values() const { return values_; }
    /// Gives each trouble once.
    std::optional<Trouble> takeTrouble();

private:
    void load();
    void moveAside(const std::string& reason);
    void flush();
    void followMovedSave();
    std::pair<std::string, Trouble> whyUnsaved(const SaveFile::Failure& failure) const;
    std::string pathWith(const std::string& suffix) const { return path_.string() + suffix; }

    std::filesystem::path path_;
    /// Beside the save, by its name, for the times when there is no file to lock: before the save is made,
    /// and while it is made anew. Where it cannot be had, such as beside a lock file of another user, the
    /// lock on the save must do.
    FileLock lock_;
    /// On the save itself, so that another name for the same file, such as a hard link, is kept out as well.
    /// Declared before `file_`, so that it is closed after SQLite has closed the file (see `FileLock`).
    FileLock saveLock_;
    std::optional<SaveFile> file_;
    SaveFile::Values values_;
    SaveFile::Values pending_;
    bool failing_ = false;
    std::optional<Trouble> trouble_;
};

}  // namespace tansyfold
