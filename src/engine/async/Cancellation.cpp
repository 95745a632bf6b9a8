/*
 * Lets tokens, sources and registrations share one `CancellationState`, whose callbacks sit in a
 * map under rising ids. Cancelling sets the flag, wakes sleeping threads and runs the callbacks in
 * id order on the cancelling thread. The mutex guards the map and is never held while a callback
 * runs.
 */
#include "engine/async/Cancellation.h"

#include "engine/core/Log.h"

#include <atomic>
#include <map>
#include <mutex>

namespace Bramblewick {

struct CancellationState {
    using Callbacks = std::map<uint64_t, std::function<void()>>;

    std::atomic<bool> Cancelled = false;
    std::mutex Mutex;
    uint64_t NextId = 0;
    Callbacks Registered;
    // Registrations with the parents of a linked source. They are taken out of the parents when
    // this state is destroyed.
    std::vector<CancellationRegistration> Links;

    void Cancel() {
        // The exchange lets one caller through, even when several threads cancel together.
        if (Cancelled.exchange(true)) {
            return;
        }
        Cancelled.notify_all();
        // One at a time, since a callback may take out a later one.
        while (const Callbacks::node_type callback = TakeFirst()) {
            // Runs unlocked, so the callback may register or dispose on this same state without a
            // deadlock.
            Log::Guarded(callback.mapped());
        }
    }

    Callbacks::node_type TakeFirst() {
        const std::scoped_lock lock(Mutex);
        return Registered.empty() ? Callbacks::node_type() : Registered.extract(Registered.begin());
    }

    Callbacks::node_type Take(uint64_t id) {
        const std::scoped_lock lock(Mutex);
        // Extracting hands the callback to the caller, so it is destroyed after the lock is
        // released. An id that has already been taken yields an empty node.
        return Registered.extract(id);
    }
};

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        _state = std::move(other._state);
        _id = other._id;
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration() {
    Dispose();
}

void CancellationRegistration::Dispose() {
    // Moving the pointer out makes a second call do nothing. A callback that `Cancel` has already
    // taken still runs; this does not wait for it.
    if (const auto state = std::move(_state)) {
        state->Take(_id);
    }
}

bool CancellationToken::IsCancelled() const {
    return _state && _state->Cancelled;
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) {
        throw OperationCancelled();
    }
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    CancellationRegistration registration;
    if (!_state) {
        return registration;
    }
    std::unique_lock lock(_state->Mutex);
    // The flag is read under the lock. If it is still false, the callback enters the map before a
    // later `Cancel` can look there, so it cannot be missed.
    if (_state->Cancelled) {
        // The mutex is not recursive, and the callback may use this token again.
        lock.unlock();
        Log::Guarded(callback);
        return registration;
    }
    registration._state = _state;
    registration._id = _state->NextId++;
    _state->Registered.emplace(registration._id, std::move(callback));
    return registration;
}

void CancellationToken::Register(const Living* owner, std::function<void()> callback) const {
    // The callback stays registered after the owner's end, but then does nothing.
    Register([life = owner->Life(), callback = std::move(callback)] {
        if (life.IsAlive()) {
            callback();
        }
    }).Detach();
}

void CancellationToken::BlockUntilCancelled() const {
    if (_state) {
        _state->Cancelled.wait(false);
    }
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<CancellationState>();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> parents) {
    CancellationSource source;
    const std::shared_ptr<CancellationState>& state = source._token._state;
    for (const CancellationToken& parent : parents) {
        // The weak pointer keeps a parent from holding the linked state alive. If a parent is
        // cancelled already, the callback runs here and the source is returned cancelled.
        state->Links.push_back(parent.Register([weak = std::weak_ptr(state)] {
            if (const auto linked = weak.lock()) {
                linked->Cancel();
            }
        }));
    }
    return source;
}

void CancellationSource::Cancel() const {
    // A callback may replace or destroy this source.
    const auto state = _token._state;
    state->Cancel();
}

void CancellationSource::Dispose() const {
    // Declared before the lock and so destroyed after it: the registrations lock the parents'
    // mutexes when this one is free again.
    std::vector<CancellationRegistration> links;
    const std::scoped_lock lock(_token._state->Mutex);
    links.swap(_token._state->Links);
}

} // namespace Bramblewick
