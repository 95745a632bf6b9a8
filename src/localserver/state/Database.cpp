/*
 * Wraps one SQLite connection so that C++ values go in and rows come out. Query prepares a single
 * statement, binds its parameters, steps to the end and copies the rows out before the statement
 * is finalized. Execute and QueryFirst are built on it, while Script goes straight to
 * sqlite3_exec. Their status codes pass through Check, which turns failures into exceptions.
 */
#include "localserver/state/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Bramblewick::LocalServer {
namespace {

constexpr int BusyTimeoutMilliseconds = 5000;

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC means that SQLite makes no copy. The text belongs to the caller's
        // parameter list, which outlives the statement inside Query.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, column)};
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The length is asked for after the text, as the conversion to text can change it. Zero
        // bytes inside the text are kept.
        return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
}

Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.Values.push_back(ReadColumn(statement, column));
    }
    return row;
}

template <typename T>
T ValueOrEmpty(const SqlValue& value) {
    return std::holds_alternative<std::monostate>(value) ? T() : std::get<T>(value);
}

} // namespace

std::int64_t Row::Integer(std::size_t column) const {
    return ValueOrEmpty<std::int64_t>(Values.at(column));
}

std::string Row::Text(std::size_t column) const {
    return ValueOrEmpty<std::string>(Values.at(column));
}

Database::Database(const std::filesystem::path& file) : _fileName(file.string()), _connection(nullptr, sqlite3_close) {
    // A bare file name has no parent path, so it is made absolute first.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(_fileName.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check
    // so that it gets closed and can supply the error text.
    _connection.reset(connection);
    Check(status);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
    // SQLite sets foreign key enforcement per connection, so ON DELETE CASCADE depends on this
    // line at every opening.
    Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    // Damage that showed only in a request would fail every login with no word of the cause.
    if (Query("PRAGMA quick_check(1)").at(0).Text(0) != "ok") {
        Check(SQLITE_CORRUPT);
    }
}

void Database::Script(const char* sql) {
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::Execute(const char* sql, Parameters parameters) {
    Query(sql, parameters);
}

std::vector<Row> Database::Query(const char* sql, Parameters parameters) {
    sqlite3_stmt* statement = nullptr;
    // Compiles the first statement only; text with several belongs in Script.
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const SqlValue& parameter : parameters) {
        Check(Bind(statement, ++index, parameter));
    }
    std::vector<Row> rows;
    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
        rows.push_back(ReadRow(statement));
    }
    // The loop also ends on an error, which throws here and discards the rows read so far.
    Check(status);
    return rows;
}

std::optional<Row> Database::QueryFirst(const char* sql, Parameters parameters) {
    std::vector<Row> rows = Query(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

void Database::Transaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock now, so waiting for another writer happens before any work is
    // done. It stands outside the try because a failed BEGIN leaves nothing to roll back.
    // Transactions do not nest: a second BEGIN inside `work` fails.
    Script("BEGIN IMMEDIATE");
    try {
        work();
        Script("COMMIT");
    } catch (...) {
        // Unchecked: after some failures SQLite has rolled back by itself.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int status) const {
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) {
        throw std::runtime_error(_fileName + " is damaged; restore it, or delete it to start with no accounts");
    }
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        throw std::runtime_error(_fileName + ": " + sqlite3_errmsg(_connection.get()));
    }
}

} // namespace Bramblewick::LocalServer
