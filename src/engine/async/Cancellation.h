#pragma once

#include "engine/async/AsyncState.h"
#include "engine/core/Living.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

namespace Bramblewick {

struct CancellationState;

/// Keeps a cancellation callback registered for as long as it exists.
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&&) noexcept = default;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    ~CancellationRegistration();

    /// Takes the callback out now.
    void Dispose();

    /// Leaves the callback registered for good.
    void Detach() { _state.reset(); }

private:
    friend class CancellationToken;

    std::shared_ptr<CancellationState> _state;
    uint64_t _id = 0;
};

/// Lets an operation see that it is no longer wanted. The default one is never cancelled. Any thread may use it.
class CancellationToken {
public:
    CancellationToken() = default;

    [[nodiscard]] bool IsCancelled() const;

    /// Throws `OperationCancelled`.
    void ThrowIfCancelled() const;

    /// Callbacks run in order inside the cancelling call, or at once when the token is cancelled already.
    /// Their exceptions are logged.
    CancellationRegistration Register(std::function<void()> callback) const;

    /// Registers for as long as `owner` lives.
    void Register(const Living* owner, std::function<void()> callback) const;

    /// Puts a pool thread to sleep until the token is cancelled. Returns at once for one that never can be.
    void BlockUntilCancelled() const;

    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationSource;

    std::shared_ptr<CancellationState> _state;
};

/// Cancels its tokens. Copies are the same source; dropping the last one cancels nothing.
class CancellationSource {
public:
    CancellationSource();
    CancellationSource(const CancellationSource&) = default;
    CancellationSource& operator=(const CancellationSource&) = default;

    /// A source that is also cancelled when one of `parents` is.
    static CancellationSource Linked(std::initializer_list<CancellationToken> parents);
    static CancellationSource Linked(const CancellationToken& parent) { return Linked({parent}); }

    [[nodiscard]] CancellationToken Token() const { return _token; }
    [[nodiscard]] bool IsCancelled() const { return _token.IsCancelled(); }

    /// Only the first call acts.
    void Cancel() const;

    /// Cuts the links to the parents.
    void Dispose() const;

private:
    CancellationToken _token;
};

} // namespace Bramblewick
