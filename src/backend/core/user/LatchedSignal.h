#pragma once

#include "engine/core/Event.h"

namespace Bramblewick::FernholdApi {

/// An event that waits for its first listener: while the flag is set, subscribing delivers it at once.
class LatchedSignal {
public:
    /// These take what `Event` takes.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        _listeners.Add(owner, std::move(handler));
        if (_isSet) {
            TryRaise();
        }
    }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        _listeners.Remove(owner, method);
    }

    bool IsSet() const { return _isSet; }
    void Set(bool isSet) { _isSet = isSet; }

    /// If anyone listens, tells them all and clears the flag.
    void TryRaise() {
        if (!_listeners.Empty()) {
            _listeners.Raise();
            _isSet = false;
        }
    }

private:
    Event<> _listeners;
    bool _isSet = false;
};

} // namespace Bramblewick::FernholdApi
