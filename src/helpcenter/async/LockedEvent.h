#pragma once

#include "engine/core/Event.h"

#include <mutex>

namespace Bramblewick::JovCenterTool {

/// An `Event` that any thread may subscribe to or leave, also while it is being raised.
template <class... Args>
class LockedEvent {
public:
    template <class... Handler>
    void Add(Handler&&... handler) {
        const std::scoped_lock lock(_mutex);
        _event.Add(std::forward<Handler>(handler)...);
    }

    template <class... Handler>
    void Remove(Handler&&... handler) {
        const std::scoped_lock lock(_mutex);
        _event.Remove(std::forward<Handler>(handler)...);
    }

    Subscription Subscribe(Event<Args...>::Function function) {
        const std::scoped_lock lock(_mutex);
        return _event.Subscribe(std::move(function));
    }

    /// The handlers run without the lock.
    void Raise(Args... args) const { Copy().Raise(args...); }

private:
    Event<Args...> Copy() const {
        const std::scoped_lock lock(_mutex);
        return _event;
    }

    mutable std::mutex _mutex;
    Event<Args...> _event;
};

} // namespace Bramblewick::JovCenterTool
