#pragma once

#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"

#include <functional>
#include <type_traits>

namespace Bramblewick {

/// A multicast event. Handlers run in subscription order over a snapshot, and may subscribe, unsubscribe, raise again
/// or destroy the event meanwhile. A handler whose owner is gone does not run, so nobody has to unsubscribe.
/// An exception from a handler skips the remaining ones and reaches the caller of `Raise`.
/// An event is not locked: it must not be changed on one thread while it is raised on another.
template <class... Args>
class Event : public HandlerList {
public:
    using Function = std::function<void(Args...)>;

    /// Adds a method of a `Living`. Adding it twice makes it run twice.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(T* object, Method method) {
        Append({HandlerKey::Of(object, method), LifeOf(*object),
                Share([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); })});
    }

    /// Takes out the latest subscription of this method, if there is one.
    template <class T, class Method>
    void Remove(T* object, Method method) {
        RemoveLast(HandlerKey::Of(object, method));
    }

    /// Adds a lambda that runs for as long as `owner` lives, or until `RemoveAll(owner)`.
    void Add(const Living* owner, Function function) {
        Append({std::nullopt, owner->Life(), Share(std::move(function))});
    }

    void Add(void (*function)(Args...)) { Append({HandlerKey::Of(nullptr, function), std::nullopt, Share(function)}); }
    void Remove(void (*function)(Args...)) { RemoveLast(HandlerKey::Of(nullptr, function)); }

    /// Adds a lambda that runs for as long as the returned token exists.
    Subscription Subscribe(Function function) { return AppendScoped(Share(std::move(function))); }

    void Raise(Args... args) const {
        const auto handlers = Snapshot();
        if (!handlers) {
            return;
        }
        for (const Handler& handler : *handlers) {
            if (handler.CanRun()) {
                (*static_cast<const Function*>(handler.Function.get()))(args...);
            }
        }
    }

private:
    static std::shared_ptr<const void> Share(Function function) {
        return std::make_shared<const Function>(std::move(function));
    }
};

} // namespace Bramblewick
