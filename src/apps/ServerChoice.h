#pragma once

#include "engine/platform/Folders.h"
#include "engine/platform/ProgramOptions.h"
#include "localserver/Server.h"

#include <optional>

namespace Bramblewick {

/// The server that a program talks to. Declare it ahead of the `Program`, so that it outlasts the last request.
class ServerChoice {
public:
    /// The API base given with `--server`. Without one, it starts the local server in this process.
    std::string Connect(const ProgramOptions& options) {
        if (options.ServerUrl) {
            return *options.ServerUrl;
        }
        return _localServer
            .emplace(LocalServer::ServerOptions{.DataFolder = Folders::Data() / "server",
                                                .AssetsFolder = options.AssetFolder})
            .ApiUrl();
    }

private:
    std::optional<LocalServer::Server> _localServer;
};

} // namespace Bramblewick
