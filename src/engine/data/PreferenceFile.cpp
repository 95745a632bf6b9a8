/*
 * Keeps key and value pairs in one SQLite table, read whole at the start and then changed in
 * transactions. `Load` connects, checks and reads, and if the file turns out damaged it moves it
 * away and goes through the same steps once more with a new one. `Store` reuses the statements
 * that `Connect` prepared, so it needs a successful `Load` first. Inside, SQLite failures travel
 * as `SqlError`, whose code decides between starting afresh and giving up; callers get them as
 * `FileError`.
 */
#include "engine/data/PreferenceFile.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/platform/Files.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace Bramblewick {
namespace {

struct SqlError : std::runtime_error {
    SqlError(int code, const std::string& message) : std::runtime_error(message), Code(code) {}

    /// Damage as opposed to a full disk or a missing right. A plain error means a table of another shape.
    bool IsDamage() const { return Code == SQLITE_CORRUPT || Code == SQLITE_NOTADB || Code == SQLITE_ERROR; }

    int Code;
};

// Must come straight after the failing call, since the message is that of the connection's latest
// error.
void Check(sqlite3* database, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw SqlError(result, sqlite3_errmsg(database));
    }
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database) {
        // A throw here skips the destructor, but nothing leaks: SQLite sets the statement to null
        // when it cannot prepare it.
        Check(database, sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// Runs the statement to its end with these parameters, and makes it ready to run again.
    template <class... Parameters>
    void Run(const Parameters&... parameters) {
        // SQLite counts parameters from 1, hence the increment before each use. After a failed
        // bind the others are skipped and so is the step.
        int index = 0;
        int bound = SQLITE_OK;
        ((bound = bound == SQLITE_OK ? Bind(++index, parameters) : bound), ...);
        const int result = bound == SQLITE_OK ? sqlite3_step(_statement) : bound;
        // Reset comes before the check, because the check may throw and a statement left in
        // mid-run would refuse its next binding. One step is enough only for statements that
        // return no rows, as the four in `Statements` do.
        sqlite3_reset(_statement);
        Check(_database, result);
    }

    bool NextRow() {
        const int result = sqlite3_step(_statement);
        Check(_database, result);
        return result == SQLITE_ROW;
    }

    std::string TextAt(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        // The byte count keeps zero bytes inside a text. A NULL column gives an empty string.
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
    }

    PreferenceFile::Value ValueAt(int column) const {
        // The type is asked for before the text, since reading the text may convert the column.
        // Whatever is not an integer comes back as text, so a stored 2.5 becomes "2.5".
        if (sqlite3_column_type(_statement, column) == SQLITE_INTEGER) {
            return ClampCast<int>(sqlite3_column_int64(_statement, column));
        }
        return TextAt(column);
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(_statement, index, value); }
    int Bind(int index, const std::string& text) {
        // `SQLITE_STATIC` makes SQLite keep the pointer without a copy, so the text must live
        // until the step is done. `Run` ensures that by holding its parameters by reference
        // throughout.
        return sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

// Takes the first free number: if "preferences.db.damaged-1" exists, the result ends in
// "damaged-2". Earlier damaged files are thus never overwritten.
std::string UnusedDamagedName(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        if (std::string name = fmt::format("{}.damaged-{}", file.string(), number); !Files::Exists(name)) {
            return name;
        }
    }
}

} // namespace

/// Parsing them again for every frame's commit would cost more than the writing.
struct PreferenceFile::Statements {
    // Preparing fails if the table is missing, so `Connect` creates it first. `IMMEDIATE` takes
    // the write lock at the start, so a locked database fails before any change is made.
    explicit Statements(sqlite3* database)
        : Begin(database, "BEGIN IMMEDIATE"),
          Commit(database, "COMMIT"),
          Put(database, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)"),
          Remove(database, "DELETE FROM preferences WHERE key = ?") {}

    Statement Begin;
    Statement Commit;
    Statement Put;
    Statement Remove;
};

PreferenceFile::PreferenceFile(std::filesystem::path path) : _path(std::move(path)) {}

// Defined here because `Statements` is incomplete in the header, where `std::unique_ptr` could not
// delete it.
PreferenceFile::~PreferenceFile() = default;

void PreferenceFile::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

// Makes two attempts at most. Damage in the first leads to `SetAside` and a second round with
// `isFresh` true, in which any SQLite failure is final. A failure other than damage, such as a
// full disk, ends the first round and leaves the file where it is.
PreferenceFile::Values PreferenceFile::Load() {
    for (bool isFresh = false;; isFresh = true) {
        try {
            Connect();
            return ReadAll();
        } catch (const SqlError& error) {
            if (isFresh || !error.IsDamage()) {
                throw FileError(fmt::format("Cannot open {}: {}", _path.string(), error.what()));
            }
            SetAside(error.what());
        }
    }
}

void PreferenceFile::Store(const Changes& changes) {
    try {
        _statements->Begin.Run();
        for (const auto& [key, value] : changes) {
            if (value) {
                // The visit picks the `Bind` overload for the kind held, so an integer is stored
                // as an integer and a text as a text.
                std::visit([&](const auto& held) { _statements->Put.Run(key, held); }, *value);
            } else {
                _statements->Remove.Run(key);
            }
        }
        _statements->Commit.Run();
    } catch (const SqlError& error) {
        // SQLite has rolled back by itself after some failures, so this may fail too.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw FileError(fmt::format("Cannot write {}: {}", _path.string(), error.what()));
    }
}

void PreferenceFile::Connect() {
    if (!Files::Exists(_path)) {
        // SQLite would make it readable by everyone.
        Files::Write(_path, "");
    }
    // Old statements go before the connection is replaced, as `sqlite3_close` refuses to close one
    // that still has statements.
    _statements.reset();
    sqlite3* database = nullptr;
    const int result = sqlite3_open(_path.c_str(), &database);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that the throw cannot leak it and the message can still be read from it.
    _database.reset(database);
    Check(database, result);
    // SQLite quietly opens a write-protected file for reading only. This code does not count as
    // damage, so such a file is reported and not set aside.
    if (sqlite3_db_readonly(database, "main") == 1) {
        throw SqlError(SQLITE_READONLY, "the file is read-only");
    }
    // Opening does not yet read the file, so one that is no database shows up here. The `value`
    // column has no type on purpose of keeping kinds apart: the text "12" stays a text and is not
    // turned into the integer 12.
    Execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                      "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    // An existing table without the expected columns makes this fail with `SQLITE_ERROR`, which
    // counts as damage.
    _statements = std::make_unique<Statements>(database);
}

PreferenceFile::Values PreferenceFile::ReadAll() {
    // The limit of 1 stops the check at the first problem. A sound file gives the single row "ok".
    if (Statement check(_database.get(), "PRAGMA integrity_check(1)"); check.NextRow() && check.TextAt(0) != "ok") {
        throw SqlError(SQLITE_CORRUPT, "it fails the integrity check");
    }
    Values values;
    for (Statement rows(_database.get(), "SELECT key, value FROM preferences"); rows.NextRow();) {
        values.emplace(rows.TextAt(0), rows.ValueAt(1));
    }
    return values;
}

void PreferenceFile::SetAside(std::string_view reason) {
    // Closing would otherwise fold the journal into the damaged file and delete it.
    sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _statements.reset();
    _database.reset();
    const std::string aside = UnusedDamagedName(_path);
    // The database file moves last. If a move fails before that, no stray journal is left beside a
    // new database.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (Files::Exists(_path.string() + suffix)) {
            Files::Move(_path.string() + suffix, aside + suffix);
        }
    }
    Log::Error("{0} is damaged ({1}); it was set aside as {2}", _path.string(), reason, aside);
}

} // namespace Bramblewick
