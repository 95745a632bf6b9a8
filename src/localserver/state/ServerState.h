#pragma once

#include "localserver/host/ApiCall.h"
#include "localserver/state/Accounts.h"
#include "localserver/state/Database.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace Bramblewick::LocalServer {

/// What the routes work on. It outlives them.
struct ServerState {
    using Clock = std::function<std::int64_t()>;

    ServerState(const std::filesystem::path& databaseFile, std::filesystem::path contentFolder, Clock now);

    /// Reads a JSON file of the content folder as it is now. Throws `std::runtime_error`, naming the file.
    Json ReadContent(const std::string& fileName) const;

    Database Db;
    Accounts Users;
    const std::filesystem::path ContentFolder;
    /// Milliseconds since 1970, UTC.
    const Clock Now;
};

} // namespace Bramblewick::LocalServer
