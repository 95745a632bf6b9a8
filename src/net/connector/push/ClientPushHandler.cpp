#include "net/connector/push/ClientPushHandler.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"

namespace Bramblewick::TessaroConnector {

void ClientPushHandler::RegisterListener(std::type_index messageType, MessageListener listener) {
    _listeners[messageType].push_back(std::move(listener));
}

void ClientPushHandler::DeregisterListener(std::type_index messageType, const MessageListener& listener) {
    std::vector<MessageListener>& listeners = _listeners[messageType];
    Lists::EraseFirst(listeners, listener);
}

void ClientPushHandler::ProcessMessage(const std::string& type, const std::string& payLoad) {
    const ClientPushMessage::MessageClass read = ClientPushMessage::GetTypeForStringType(type);
    if (!read) {
        Log::Warning("processmessage failed, type={0} could not be parsed.", type);
        return;
    }
    std::shared_ptr<ClientPushMessage> message;
    try {
        message = read(payLoad);
    } catch (const std::exception& error) {
        Log::Error("processmessage failed, type={0} has an invalid payload: {1}", type, error.what());
        return;
    }
    Dispatch(*message);
}

void ClientPushHandler::Dispatch(const ClientPushMessage& message) {
    // A copy, because a listener may register or deregister others.
    const std::vector<MessageListener> listeners = _listeners[typeid(message)];
    if (listeners.empty()) {
        Log::Warning("got message={0} but no listeners are listening to that message", message.ToString());
        return;
    }
    for (const MessageListener& listener : listeners) {
        Log::Guarded([&] { listener.Invoke(typeid(message), message); });
    }
    Log::Info("sent message={0} to {1} listeners", message.ToString(), listeners.size());
}

} // namespace Bramblewick::TessaroConnector
