#include "platform/SaveFile.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <algorithm>
#include <array>

namespace tansyfold {
namespace {

constexpr std::uintmax_t kSmallestDatabase = 512;

/// The results that say the disk is full or read-only. SQLite tells of a file that may grow no more as a
/// failed write. A file moved away while open (`SQLITE_READONLY_DBMOVED`) is not the disk's doing.
constexpr std::array kFullOrReadOnly{
    SQLITE_FULL,
    SQLITE_IOERR_WRITE,
    SQLITE_READONLY,
    SQLITE_READONLY_RECOVERY,
    SQLITE_READONLY_CANTLOCK,
    SQLITE_READONLY_ROLLBACK,
    SQLITE_READONLY_CANTINIT,
    SQLITE_READONLY_DIRECTORY,
};

std::string uriOf(const std::filesystem::path& path, SaveFile::Access access) {
    std::string uri = "file:";
    for (const unsigned char byte : path.string()) uri += fmt::format("%{:02x}", byte);
    if (access == SaveFile::Access::kNormal) return uri;

    // A run that was killed has left its values in the journal, which is ignored for an immutable file. It is
    // read without the locks instead, which a read-only disk cannot give.
    std::error_code unknown;
    const bool hasJournal = std::filesystem::exists(path.string() + "-wal", unknown);
    return uri + (hasJournal ? "?mode=ro&vfs=unix-none" : "?mode=ro&immutable=1");
}

SaveFile::Cause causeOf(sqlite3* database, int result) {
    // Our statements are sound, so a plain error means that the tables are not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        return SaveFile::Cause::kDamagedContents;
    }
    // A file that SQLite could open only for reading refuses every write, often as a lock that fails.
    if (std::ranges::find(kFullOrReadOnly, sqlite3_extended_errcode(database)) != kFullOrReadOnly.end() ||
        sqlite3_db_readonly(database, "main") == 1) {
        return SaveFile::Cause::kFullOrReadOnlyDisk;
    }
    // Anything else, such as a table that will not take the row, is not known to be the disk's fault.
    return SaveFile::Cause::kUnknown;
}

}  // namespace

void SaveFile::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void SaveFile::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SaveFile::SaveFile(const std::filesystem::path& path, Access access) {
    // SQLite would take the shortest of stumps for an empty database, and write over it.
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    if (!missing && size > 0 && size < kSmallestDatabase) {
        throw Failure("it is cut short", Cause::kDamagedContents);
    }

    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(uriOf(path, access).c_str(), &database,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    database_.reset(database);
    check(result);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // With the file to itself, SQLite needs no shared-memory file and takes no lock for each commit.
    execute("PRAGMA locking_mode = EXCLUSIVE");
}

SaveFile::Values SaveFile::read() {
    if (finds("SELECT 1 FROM pragma_integrity_check WHERE integrity_check <> 'ok'")) {
        throw Failure("its contents are inconsistent", Cause::kDamagedContents);
    }
    Values values;
    if (!finds("SELECT 1 FROM sqlite_schema")) return values;

    const Statement rows = prepare("SELECT key, value FROM saved WHERE key IS NOT NULL");
    while (check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        values[reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0))] =
            sqlite3_column_int(rows.get(), 1);
    }
    return values;
}

void SaveFile::write(const Values& values) {
    if (!put_) {
        // A commit is then one append with no wait for the disk: whole after a kill, and whole or absent
        // after a power cut.
        execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID");
        put_ = prepare("REPLACE INTO saved (key, value) VALUES (?, ?)");
        sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    if (values.empty()) return;
    execute("BEGIN");
    for (const auto& [key, value] : values) {
        sqlite3_bind_text(put_.get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(put_.get(), 2, value);
        check(sqlite3_step(put_.get()));
        sqlite3_reset(put_.get());
    }
    execute("COMMIT");
}

void SaveFile::checkpoint() {
    execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

void SaveFile::fold() {
    checkpoint();
    // SQLite waits for the disk when it begins a log, in the first commit after the last log was emptied. A
    // commit that changes nothing begins it here; should it fail, the next write begins it. An update to the
    // same value would write nothing.
    sqlite3_exec(database_.get(),
                 "REPLACE INTO saved SELECT key, value FROM saved WHERE key = (SELECT min(key) FROM saved)",
                 nullptr, nullptr, nullptr);
}

int SaveFile::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    throw Failure(sqlite3_errmsg(database_.get()), causeOf(database_.get(), result));
}

void SaveFile::execute(const char* sql) {
    check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

SaveFile::Statement SaveFile::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

bool SaveFile::finds(const char* sql) {
    return check(sqlite3_step(prepare(sql).get())) == SQLITE_ROW;
}

}  // namespace tansyfold
