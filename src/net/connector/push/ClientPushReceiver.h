#pragma once

#include "engine/core/Ref.h"
#include "net/connector/push/ClientPushHandler.h"

#include <map>
#include <string>

namespace Bramblewick::TessaroConnector {

/// Base of whatever feeds a push handler from a push service.
class ClientPushReceiver {
public:
    /// The keys of a push's data dictionary, and the value that marks a push as the connector's.
    static constexpr const char* TypeKey = "tessaro.type";
    static constexpr const char* ClientPushType = "tessaro.client.push";
    static constexpr const char* MessageTypeKey = "tessaro.client.push.type";
    static constexpr const char* PayloadKey = "tessaro.client.push.payload";

    explicit ClientPushReceiver(ClientPushHandler& clientPushHandler) : _clientPushHandler(&clientPushHandler) {}

protected:
    Ref<ClientPushHandler> _clientPushHandler;
};

class FirebaseClientPushReceiver : public ClientPushReceiver {
public:
    using ClientPushReceiver::ClientPushReceiver;

    /// Ignores a dictionary that is not the connector's.
    void OnFirebaseMessage(const std::map<std::string, std::string>& data);
};

} // namespace Bramblewick::TessaroConnector
