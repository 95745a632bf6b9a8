#include "net/connector/push/ClientPushMessage.h"

namespace Bramblewick::TessaroConnector {
namespace {

std::shared_ptr<ClientPushMessage> ReadNotifyObservable(const std::string& payload) {
    auto message = JsonSerializer().Deserialize<NotifyObservableMessage>(payload);
    if (!message || !message->ObservablePathAsString) {
        throw std::runtime_error("the payload has no observablePath");
    }
    return message;
}

} // namespace

const std::map<std::string, ClientPushMessage::MessageClass>& ClientPushMessage::TypeMapping() {
    static const std::map<std::string, MessageClass> mapping = {{"NOTIFY_OBSERVABLE", ReadNotifyObservable}};
    return mapping;
}

ClientPushMessage::MessageClass ClientPushMessage::GetTypeForStringType(const std::string& stringType) {
    const auto found = TypeMapping().find(stringType);
    return found == TypeMapping().end() ? nullptr : found->second;
}

void ClientPushMessage::Describe(Fields<ClientPushMessage>& fields) {
    fields.Add("type", &ClientPushMessage::Type);
}

ObservablePath NotifyObservableMessage::ObservablePath() const {
    return {Text::Split(ObservablePathAsString.value_or(""), '/')};
}

void NotifyObservableMessage::Describe(Fields<NotifyObservableMessage>& fields) {
    fields.Inherit<ClientPushMessage>().Add("observablePath", &NotifyObservableMessage::ObservablePathAsString);
}

} // namespace Bramblewick::TessaroConnector
