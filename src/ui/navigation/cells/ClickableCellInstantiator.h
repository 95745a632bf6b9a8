#pragma once

#include "engine/async/Async.h"
#include "ui/navigation/cells/AutoInstantiator.h"
#include "ui/navigation/cells/IClickableCell.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

template <class T>
class ClickableCellActionHandler;

/// A pool that passes on the clicks of its cells.
class ClickableCellInstantiator : public AutoInstantiator {
public:
    CellClickEvent onCellClicked;

    /// The next cell of class `T` whose button 0 is clicked. It ends as cancelled with the token.
    template <class T>
    Async<Ref<T>> OnCellClickedAsync(CancellationToken cancellationToken) {
        return OnCellClickedAsync<T>(std::move(cancellationToken), 0);
    }

    /// The same for another button of an `EnumClickableCell`.
    template <class T, class TEnum>
    Async<Ref<T>> OnCellClickedAsync(CancellationToken cancellationToken, TEnum buttonEnumValue) {
        ClickableCellActionHandler<T> handler(this, cancellationToken);
        co_return co_await handler.SetButtonIndex(static_cast<int>(buttonEnumValue)).OnInvokeAsync();
    }

protected:
    void InstanceAdded(const Ref<SceneObject>& object) override;
    void OnDestroyed() override;

private:
    CellCallback Forwarding();
};

/// Waits for one click in a pool. It listens from its construction until it has a result or its token is cancelled.
template <class T>
class ClickableCellActionHandler : public Living {
public:
    ClickableCellActionHandler(Ref<ClickableCellInstantiator> instantiator, const CancellationToken& cancellationToken)
        : _instantiator(std::move(instantiator)) {
        _instantiator->onCellClicked.Add(this, &ClickableCellActionHandler::OnCellClicked);
        registration = cancellationToken.Register([this] { Dispose(); });
    }

    ClickableCellActionHandler& SetButtonIndex(int buttonIndex) {
        _buttonId = buttonIndex;
        return *this;
    }

    Async<Ref<T>> OnInvokeAsync() {
        if (isDisposed) {
            throw OperationCancelled();
        }
        core = {};
        const Ref<T> cell = co_await core;
        Dispose();
        co_return cell;
    }

    /// Ends a pending wait as cancelled.
    void Dispose() {
        if (std::exchange(isDisposed, true)) {
            return;
        }
        registration.Dispose();
        if (_instantiator) {
            _instantiator->onCellClicked.RemoveAll(this);
        }
        core.SetCancelled();
    }

private:
    void OnCellClicked(const Ref<IClickableCell>& cell, int buttonId) {
        if (const Ref<T> clicked = cell.As<T>(); clicked && buttonId == _buttonId) {
            core.SetResult(clicked);
        }
    }

    Ref<ClickableCellInstantiator> _instantiator;
    CancellationRegistration registration;
    bool isDisposed = false;
    CompletionSource<Ref<T>> core;
    int _buttonId = 0;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
