#include "net/connector/push/ClientPushReceiver.h"

#include "engine/core/Log.h"

namespace Bramblewick::TessaroConnector {

void FirebaseClientPushReceiver::OnFirebaseMessage(const std::map<std::string, std::string>& data) {
    const auto valueOf = [&](const char* key) { return data.contains(key) ? data.at(key) : std::string(); };
    if (valueOf(TypeKey) != ClientPushType) {
        return;
    }
    const std::string type = valueOf(MessageTypeKey);
    const std::string payload = valueOf(PayloadKey);
    Log::Info("received data push from firebase with type={0} and payload={1}", type, payload);
    _clientPushHandler->ProcessMessage(type, payload);
}

} // namespace Bramblewick::TessaroConnector
