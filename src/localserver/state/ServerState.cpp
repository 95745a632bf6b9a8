/*
 * Bundles the database, the accounts, the content folder and the clock for the routes, and parses
 * a content file afresh on each call.
 */
#include "localserver/state/ServerState.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Bramblewick::LocalServer {

// Users runs its table script on Db while it is constructed, so Db must stay declared before it.
ServerState::ServerState(const std::filesystem::path& databaseFile, std::filesystem::path contentFolder, Clock now)
    : Db(databaseFile), Users(Db), ContentFolder(std::move(contentFolder)), Now(std::move(now)) {}

Json ServerState::ReadContent(const std::string& fileName) const {
    const std::filesystem::path path = ContentFolder / fileName;
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error(path.string() + ": cannot be opened");
    }
    try {
        return Json::parse(file);
    } catch (const Json::exception& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}

} // namespace Bramblewick::LocalServer
