/*
 * Connects Firebase messaging to the backend client while the player is logged in. OnLogin adds
 * the two listeners and OnLogout removes them. In between, a changed token goes to the user module
 * for registration, and a message marked as a client push goes to the ClientPushHandler.
 */
#include "backend/core/messaging/FirebaseMessagingModule.h"

#include "backend/core/user/IUserMethods.h"
#include "net/connector/push/ClientPushHandler.h"
#include "net/connector/push/ClientPushReceiver.h"
#include "telemetry/services/wrappers/FirebaseMessagingWrapper.h"

namespace Bramblewick::FernholdApi {
namespace {

using FirebaseWrapper::FirebaseMessagingWrapper;
using TessaroConnector::ClientPushReceiver;

OptionalText ValueOf(const Telemetry::PushMessage& message, const std::string& key) {
    const auto found = message.Data.find(key);
    return found == message.Data.end() ? std::nullopt : OptionalText(found->second);
}

} // namespace

void FirebaseMessagingModule::OnLogin(const LoginResult&) {
    // OnLogin can run again without a logout in between. The exchange sets the flag and returns
    // its old value, so the first login subscribes and a repeated one does not add the listeners
    // twice.
    if (!std::exchange(_isSubscribed, true)) {
        FirebaseMessagingWrapper::OnMessageReceived().Add(this, &FirebaseMessagingModule::OnMessageReceived);
        FirebaseMessagingWrapper::OnTokenReceived().Add(this, &FirebaseMessagingModule::OnTokenReceived);
    }
}

void FirebaseMessagingModule::OnLogout(bool) {
    _isSubscribed = false;
    FirebaseMessagingWrapper::OnMessageReceived().Remove(this, &FirebaseMessagingModule::OnMessageReceived);
    FirebaseMessagingWrapper::OnTokenReceived().Remove(this, &FirebaseMessagingModule::OnTokenReceived);
}

void FirebaseMessagingModule::OnTokenReceived(Telemetry::IMessagingService&,
                                              const Telemetry::TokenReceivedEventArgs& event) {
    const OptionalText stored = UserMethods->GetFirebaseToken();
    // Registers the token only when none is stored or the stored one differs: with "a" stored,
    // receiving "a" sends nothing and receiving "b" registers "b".
    if (!HasText(stored) || stored != event.Token) {
        UserMethods->RequestRegisterPushId(event.Token);
    }
}

void FirebaseMessagingModule::OnMessageReceived(Telemetry::IMessagingService&,
                                                const Telemetry::MessageReceivedEventArgs& event) {
    const OptionalText type = ValueOf(event.Message, ClientPushReceiver::MessageTypeKey);
    const OptionalText payload = ValueOf(event.Message, ClientPushReceiver::PayloadKey);
    // A message of another kind, or one without a type or payload, is dropped without a log entry.
    // A missing TypeKey gives an empty optional, which differs from the expected type. Past this
    // check both values can be dereferenced.
    if (ValueOf(event.Message, ClientPushReceiver::TypeKey) != ClientPushReceiver::ClientPushType || !type ||
        !payload) {
        return;
    }
    Utils::Log(Tag, fmt::format("received data push from firebase with type={0} and payload={1}", *type, *payload));
    ClientPushHandler->ProcessMessage(*type, *payload);
}

} // namespace Bramblewick::FernholdApi
