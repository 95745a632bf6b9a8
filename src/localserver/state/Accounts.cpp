/*
 * Keeps users and their login secrets in two tables of the shared Database, which the constructor
 * creates. Device ids and secrets are hashed with SHA-1 before they reach a query, so lookups
 * compare digests. Passwords and sessions take the same path through IssueSecret and HasSecret and
 * differ only in the kind text of their rows.
 */
#include "localserver/state/Accounts.h"

#include "net/connector/wire/Encryption.h"

namespace Bramblewick::LocalServer {
namespace {

namespace Encryption = TessaroConnector::Encryption;

constexpr std::size_t SecretSize = 20;
constexpr std::size_t NameSuffixSize = 8;
// When a sixth password is issued, the user has six rows of that kind for a moment, and then the
// oldest is deleted.
constexpr std::int64_t KeptSecretsOfAKind = 5;

std::string RandomHex(std::size_t size) {
    return Encryption::ByteArrayToHexString(Encryption::SecuredRandom(size));
}

std::optional<Account> ToAccount(const std::optional<Row>& row) {
    if (!row) {
        return std::nullopt;
    }
    // Reads by position, so each SELECT that ends here must list id, username and accepted_terms
    // in this order.
    return Account{.Id = row->Integer(0), .Username = row->Text(1), .AcceptedTerms = row->Integer(2) != 0};
}

} // namespace

Accounts::Accounts(Database& database) : _database(database) {
    // Existing tables stay as they are, so a column added here does not reach a file made earlier.
    // The secrets table must keep its implicit rowid, which IssueSecret sorts by.
    _database.Script(R"(
        CREATE TABLE IF NOT EXISTS users(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            username TEXT NOT NULL UNIQUE,
            device_digest TEXT NOT NULL UNIQUE,
            accepted_terms INTEGER NOT NULL DEFAULT 0,
            created_at INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS secrets(
            user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
            kind TEXT NOT NULL,
            digest TEXT NOT NULL,
            PRIMARY KEY(user_id, kind, digest));
    )");
}

Account Accounts::Create(const std::string& deviceId, std::int64_t nowMilliseconds) {
    // The client takes a name that starts with "auto" for one that the player has not chosen.
    const std::string username = "auto" + RandomHex(NameSuffixSize);
    // The device digest is UNIQUE, so a second account for the same device throws instead of
    // replacing the first.
    _database.Execute("INSERT INTO users(username, device_digest, created_at) VALUES(?, ?, ?)",
                      {username, Encryption::sha1(deviceId), nowMilliseconds});
    // Execute returns no id, so the new row is read back by its unique name.
    return FindByName(username).value();
}

std::optional<Account> Accounts::FindById(std::int64_t userId) {
    return ToAccount(_database.QueryFirst("SELECT id, username, accepted_terms FROM users WHERE id = ?", {userId}));
}

std::optional<Account> Accounts::FindByDevice(const std::string& deviceId) {
    return ToAccount(_database.QueryFirst("SELECT id, username, accepted_terms FROM users WHERE device_digest = ?",
                                          {Encryption::sha1(deviceId)}));
}

std::optional<Account> Accounts::FindByName(const std::string& username) {
    return ToAccount(
        _database.QueryFirst("SELECT id, username, accepted_terms FROM users WHERE username = ?", {username}));
}

void Accounts::SetAcceptedTerms(std::int64_t userId, bool accepted) {
    _database.Execute("UPDATE users SET accepted_terms = ? WHERE id = ?", {std::int64_t{accepted}, userId});
}

std::string Accounts::IssuePassword(std::int64_t userId) {
    return IssueSecret(userId, "password");
}

bool Accounts::HasPassword(std::int64_t userId, const std::string& password) {
    return HasSecret(userId, "password", password);
}

std::string Accounts::IssueSession(std::int64_t userId) {
    return IssueSecret(userId, "session");
}

bool Accounts::HasSession(std::int64_t userId, const std::string& session) {
    return HasSecret(userId, "session", session);
}

// The returned text is the one chance to learn the secret, as the table keeps its digest. An
// unknown user id throws, since foreign keys are enforced.
std::string Accounts::IssueSecret(std::int64_t userId, const char* kind) {
    std::string secret = RandomHex(SecretSize);
    _database.Execute("INSERT INTO secrets VALUES(?, ?, ?)", {userId, kind, Encryption::sha1(secret)});
    // Row ids only grow, as the newest row is never the one deleted, so they give the order of issue.
    _database.Execute("DELETE FROM secrets WHERE user_id = ?1 AND kind = ?2 AND rowid NOT IN "
                      "(SELECT rowid FROM secrets WHERE user_id = ?1 AND kind = ?2 ORDER BY rowid DESC LIMIT ?3)",
                      {userId, kind, KeptSecretsOfAKind});
    return secret;
}

// Matches user, kind and digest together, so a password does not pass as a session, nor for
// another user.
bool Accounts::HasSecret(std::int64_t userId, const char* kind, const std::string& secret) {
    return _database
        .QueryFirst("SELECT 1 FROM secrets WHERE user_id = ? AND kind = ? AND digest = ?",
                    {userId, kind, Encryption::sha1(secret)})
        .has_value();
}

} // namespace Bramblewick::LocalServer
