#pragma once

#include "engine/core/Living.h"
#include "net/connector/push/ClientPushMessage.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Bramblewick::TessaroConnector {

/// A callback that can be recognised again: it equals its copies, and nothing else.
template <class... Args>
class PushListener {
public:
    template <std::invocable<Args...> Function>
    PushListener(Function function) : _function(std::make_shared<std::function<void(Args...)>>(std::move(function))) {}

    void Invoke(Args... args) const { (*_function)(args...); }
    const void* Identity() const { return _function.get(); }
    bool operator==(const PushListener&) const = default;

private:
    std::shared_ptr<const std::function<void(Args...)>> _function;
};

/// Reads the messages that the server pushes, and hands each to the listeners of its class.
class ClientPushHandler : public Living {
public:
    using MessageListener = PushListener<std::type_index, const ClientPushMessage&>;
    template <class T>
    using GenericMessageListener = PushListener<const T&>;

    void RegisterListener(std::type_index messageType, MessageListener listener);
    /// Takes out the first registration of this listener.
    void DeregisterListener(std::type_index messageType, const MessageListener& listener);

    template <class T>
    void RegisterListener(const GenericMessageListener<T>& listener) {
        const MessageListener wrapper = [listener](std::type_index, const ClientPushMessage& message) {
            listener.Invoke(static_cast<const T&>(message));
        };
        _wrappers.emplace(listener.Identity(), wrapper);
        RegisterListener(typeid(T), wrapper);
    }

    template <class T>
    void DeregisterListener(const GenericMessageListener<T>& listener) {
        if (const auto wrapper = _wrappers.extract(listener.Identity())) {
            DeregisterListener(typeid(T), wrapper.mapped());
        }
    }

    /// Never throws: an unknown type, a bad payload and a failing listener are logged.
    void ProcessMessage(const std::string& type, const std::string& payLoad);

private:
    void Dispatch(const ClientPushMessage& message);

    std::map<std::type_index, std::vector<MessageListener>> _listeners;
    std::multimap<const void*, MessageListener> _wrappers;
};

} // namespace Bramblewick::TessaroConnector
