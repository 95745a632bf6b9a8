#include "localserver/routes/Routes.h"

#include <nlohmann/json.hpp>

namespace Bramblewick::LocalServer {
namespace {

// Read for every request, so that an edit shows at the next login without a restart.
Json ReadProperties(const ServerState& state) {
    Json properties = state.ReadContent("settings.json");
    if (!properties.is_object()) {
        throw std::runtime_error((state.ContentFolder / "settings.json").string() + ": must hold a JSON object");
    }
    return properties;
}

Json Settings(ServerState& state, const ApiCall& call) {
    Json values = ReadProperties(state);
    values["HasAcceptedTerms"] = state.Users.FindById(call.UserId).value().AcceptedTerms;

    Json properties = Json::array();
    for (const auto& property : values.items()) {
        properties.push_back({{"key", property.key()}, {"value", property.value().dump()}});
    }
    return {{"status", "OK"}, {"timestamp", state.Now()}, {"properties", properties}};
}

} // namespace

void AddSettingsRoutes(RouteTable& routes, ServerState& state) {
    // A broken file should stop the start, not the first login.
    ReadProperties(state);
    routes.Api("game/common/settings", std::bind_front(Settings, std::ref(state)));
}

} // namespace Bramblewick::LocalServer
