#pragma once

#include "engine/core/Living.h"

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace Bramblewick {

/// Identifies a handler by object and method, or by function alone.
struct HandlerKey {
    const void* Object = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> Method{};

    template <class Pointer>
    static HandlerKey Of(const void* object, Pointer method) {
        static_assert(sizeof(Pointer) <= sizeof(Method));
        HandlerKey key{object};
        std::memcpy(key.Method.data(), static_cast<const void*>(&method), sizeof(Pointer));
        return key;
    }

    bool operator==(const HandlerKey&) const = default;
};

/// Keeps a lambda subscribed for as long as it exists. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    void Reset() { _owner.reset(); }
    explicit operator bool() const { return _owner != nullptr; }

private:
    friend class HandlerList;
    std::unique_ptr<Living> _owner;
};

/// The part of an `Event` that does not depend on its arguments.
class HandlerList {
public:
    /// Removes every handler, method or lambda, that was added under this owner.
    void RemoveAll(const Living* owner);
    /// Takes out the latest handler added under this owner, if there is one.
    void RemoveLatest(const Living* owner);
    void Clear() { _handlers.reset(); }

    /// Counts the handlers that would run now.
    [[nodiscard]] size_t Count() const;
    [[nodiscard]] bool Empty() const { return Count() == 0; }

protected:
    struct Handler {
        std::optional<HandlerKey> Key;
        /// Absent for a free function, which never goes away.
        std::optional<Lifetime> Owner;
        std::shared_ptr<const void> Function;

        [[nodiscard]] bool CanRun() const { return !Owner || Owner->IsAlive(); }
    };
    using Handlers = std::vector<Handler>;

    void Append(Handler handler);
    Subscription AppendScoped(std::shared_ptr<const void> function);
    void RemoveLast(const HandlerKey& key);
    [[nodiscard]] std::shared_ptr<const Handlers> Snapshot() const { return _handlers; }

private:
    Handlers& Editable();

    /// Copied on write while a dispatch holds it, so that raising never allocates.
    std::shared_ptr<Handlers> _handlers;
};

} // namespace Bramblewick
