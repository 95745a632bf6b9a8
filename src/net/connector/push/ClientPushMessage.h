#pragma once

#include "net/connector/json/JsonSerializer.h"
#include "net/connector/json/KeyValue.h"
#include "net/connector/push/ObservablePath.h"

#include <map>

namespace Bramblewick::TessaroConnector {

/// Base of the messages that the server pushes.
struct ClientPushMessage {
    /// Reads a payload as one class of message. Throws when it does not hold a usable one.
    using MessageClass = std::shared_ptr<ClientPushMessage> (*)(const std::string& payload);

    OptionalText Type;

    virtual ~ClientPushMessage() = default;

    std::string ToString() const { return "ClientPushMessage{Type=" + Type.value_or("") + "}"; }

    static const std::map<std::string, MessageClass>& TypeMapping();
    /// Null for an unknown type.
    static MessageClass GetTypeForStringType(const std::string& stringType);

    static void Describe(Fields<ClientPushMessage>& fields);
};

/// Says that the data under a path has changed.
struct NotifyObservableMessage : ClientPushMessage {
    OptionalText ObservablePathAsString;

    /// Split at every "/"; empty segments are kept.
    TessaroConnector::ObservablePath ObservablePath() const;

    static void Describe(Fields<NotifyObservableMessage>& fields);
};

} // namespace Bramblewick::TessaroConnector
