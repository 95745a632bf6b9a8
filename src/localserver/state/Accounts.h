#pragma once

#include "localserver/state/Database.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Bramblewick::LocalServer {

struct Account {
    std::int64_t Id = 0;
    std::string Username;
    bool AcceptedTerms = false;
};

/// The users and what proves that a caller is one of them.
///
/// Device ids, passwords and sessions each open an account, so only their digests are stored. Passwords and sessions
/// are long random texts made here, which leaves nothing for a slow hash to protect. Neither kind expires, as the
/// client never renews a session, and may still log in with one password after it has asked for another. But only the
/// five newest of each kind open the account, so that one that leaked is of use only until five more have been issued.
class Accounts {
public:
    explicit Accounts(Database& database);

    Account Create(const std::string& deviceId, std::int64_t nowMilliseconds);
    std::optional<Account> FindById(std::int64_t userId);
    std::optional<Account> FindByDevice(const std::string& deviceId);
    std::optional<Account> FindByName(const std::string& username);

    void SetAcceptedTerms(std::int64_t userId, bool accepted);

    /// `IssuePassword` and `IssueSession` delete what is then beyond the five newest of their kind, in the caller's
    /// transaction.
    std::string IssuePassword(std::int64_t userId);
    bool HasPassword(std::int64_t userId, const std::string& password);
    std::string IssueSession(std::int64_t userId);
    bool HasSession(std::int64_t userId, const std::string& session);

private:
    std::string IssueSecret(std::int64_t userId, const char* kind);
    bool HasSecret(std::int64_t userId, const char* kind, const std::string& secret);

    Database& _database;
};

} // namespace Bramblewick::LocalServer
