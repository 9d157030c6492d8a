#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace tansyfold {

/// An open SQLite database of numbers by key. Every operation throws `SaveFile::Failure` when it fails.
class SaveFile {
public:
    using Values = std::map<std::string, int>;

    /// What a failure is known to be the fault of.
    enum class Cause { kDamagedContents, kFullOrReadOnlyDisk, kUnknown };

    /// What went wrong, and why.
    struct Failure : std::runtime_error {
        Failure(const std::string& reason, Cause cause) : std::runtime_error(reason), cause(cause) {}
        Cause cause;
    };

    /// `kFrozen` reads a file on a disk where nothing can be written, not even a journal.
    enum class Access { kNormal, kFrozen };

    /// Changes nothing in an existing file before the first `write`.
    SaveFile(const std::filesystem::path& path, Access access);

    /// Checks the whole file, and gives all it holds.
    Values read();
    /// Stores the values in one transaction. After a failure the file is only good for closing.
    void write(const Values& values);
    /// Folds the log into the file, and empties it.
    void checkpoint();
    /// The same, and begins the next log, so that the next `write` need not wait for the disk.
    void fold();

private:
    struct Close {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    int check(int result) const;
    void execute(const char* sql);
    Statement prepare(const char* sql);
    /// Whether the query gives any row.
    bool finds(const char* sql);

    std::unique_ptr<sqlite3, Close> database_;
    Statement put_;
};

}  // namespace tansyfold
