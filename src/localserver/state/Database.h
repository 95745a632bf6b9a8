#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Bramblewick::LocalServer {

using SqlValue = std::variant<std::monostate, std::int64_t, std::string>;

/// One result row. NULL reads as 0 or as the empty text.
struct Row {
    std::vector<SqlValue> Values;

    std::int64_t Integer(std::size_t column) const;
    std::string Text(std::size_t column) const;
};

/// An SQLite file. Statements are literals, and values reach them only through their `?` parameters.
/// Every failure throws `std::runtime_error`. For one thread at a time.
class Database {
public:
    using Parameters = std::initializer_list<SqlValue>;

    /// Creates the file and its folder when they are missing. Refuses a damaged file, and leaves it as it is.
    explicit Database(const std::filesystem::path& file);

    /// Runs several statements without parameters, such as a feature's CREATE TABLE IF NOT EXISTS.
    void Script(const char* sql);
    void Execute(const char* sql, Parameters parameters = {});
    std::vector<Row> Query(const char* sql, Parameters parameters = {});
    std::optional<Row> QueryFirst(const char* sql, Parameters parameters = {});

    /// Keeps all of the writes of `work`, or none when it throws.
    void Transaction(const std::function<void()>& work);

private:
    void Check(int status) const;

    std::string _fileName;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace Bramblewick::LocalServer
