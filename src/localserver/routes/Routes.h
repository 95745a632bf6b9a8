/*
 * Declares the entry point of each feature and runs them all against one route table and one
 * state. Calling `AddAllRoutes` twice on one table throws, as the API URIs are then repeated.
 */
#pragma once

#include "localserver/host/RouteTable.h"
#include "localserver/state/ServerState.h"

namespace Bramblewick::LocalServer {

// One function and one file per feature. Each creates the feature's tables and adds its routes.
void AddUserRoutes(RouteTable& routes, ServerState& state);
void AddSettingsRoutes(RouteTable& routes, ServerState& state);
void AddEventRoutes(RouteTable& routes, ServerState& state);
void AddUserStateRoutes(RouteTable& routes, ServerState& state);
void AddCommerceRoutes(RouteTable& routes, ServerState& state);
void AddPrivacyRoutes(RouteTable& routes, ServerState& state);
void AddHelpDeskRoutes(RouteTable& routes, ServerState& state);

// `AddPrivacyRoutes` carries out due removals at once and deletes from the tables of the user,
// event, user state and commerce features, so it must come after those.
inline void AddAllRoutes(RouteTable& routes, ServerState& state) {
    AddUserRoutes(routes, state);
    AddSettingsRoutes(routes, state);
    AddEventRoutes(routes, state);
    AddUserStateRoutes(routes, state);
    AddCommerceRoutes(routes, state);
    AddPrivacyRoutes(routes, state);
    AddHelpDeskRoutes(routes, state);
}

} // namespace Bramblewick::LocalServer
