#pragma once

#include <utility>

namespace Bramblewick::FirebaseWrapper {

/// Holds a wrapper's calls back until its service is ready. `Pending` keeps the calls that wait, in its own queues, and
/// answers `IsEmpty`. The move to ready happens once and is never undone. Main thread only.
template <class Pending>
class UntilReady {
public:
    bool IsAvailable() const { return _isAvailable; }

    /// The calls that wait; empty once the service is ready.
    Pending& Waiting() { return _pending; }

    /// Makes the call now when the service is ready, and otherwise lets `keep` note it among the waiting calls.
    template <class Call, class Keep>
    void CallOrKeep(Call&& call, Keep&& keep) {
        if (_isAvailable) {
            call();
        } else {
            keep(_pending);
        }
    }

    /// Hands the waiting calls to `replay` until none are left, since a replayed call may make new ones, and from then
    /// on lets every call through.
    template <class Replay>
    void Open(Replay&& replay) {
        while (!_pending.IsEmpty()) {
            replay(std::exchange(_pending, {}));
        }
        _isAvailable = true;
    }

private:
    bool _isAvailable = false;
    Pending _pending;
};

} // namespace Bramblewick::FirebaseWrapper
