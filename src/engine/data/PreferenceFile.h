#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace Bramblewick {

/// The SQLite file behind `Preferences`. Failures are thrown as `FileError`.
class PreferenceFile {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// An absent value deletes its key.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

    explicit PreferenceFile(std::filesystem::path path);
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    /// Opens or creates the file and reads all of it. A damaged one is set aside and a new one begun.
    Values Load();
    /// Stores all of the changes or none. Comes after `Load`.
    void Store(const Changes& changes);

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };
    struct Statements;

    void Connect();
    Values ReadAll();
    void SetAside(std::string_view reason);

    std::filesystem::path _path;
    std::unique_ptr<sqlite3, Close> _database;
    /// Finalised ahead of the connection.
    std::unique_ptr<Statements> _statements;
};

} // namespace Bramblewick
