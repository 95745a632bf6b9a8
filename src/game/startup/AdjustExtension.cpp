/*
 * Passes the Android token through `GetAppToken`, which logs an empty one, to
 * `Attribution::Start`, whose result decides whether a frame is awaited.
 */
#include "game/startup/AdjustExtension.h"

#include "game/startup/Attribution.h"

namespace Bramblewick {

void AdjustExtension::Describe(Fields<AdjustExtension>& fields) {
    fields.Add("_androidToken", &AdjustExtension::_androidToken).Add("_iOSToken", &AdjustExtension::_iOSToken);
}

Async<> AdjustExtension::Behaviour() {
    if (Attribution::Start(GetAppToken())) {
        co_await NextFrame();
    }
}

std::string AdjustExtension::GetAppToken() const {
    return Attribution::GetAppToken(_androidToken);
}

} // namespace Bramblewick
