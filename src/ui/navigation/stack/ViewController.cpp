/*
 * Gives views their default transitions and carries the request to close them. That request is a
 * cancellation that travels through two linked sources: the hierarchy source follows the one of
 * the view below, and the internal source follows the hierarchy source. Cancelling only marks the
 * view; the navigation reads `PopSignal` and does the removal. It calls
 * `CreateLinkedCancellationTokens` at a push and `FinishPop` at the removal, and between the two
 * calls of a later round the tokens throw.
 */
#include "ui/navigation/stack/ViewController.h"

#include "engine/core/Log.h"
#include "ui/navigation/EditorMarkers.h"
#include "ui/navigation/stack/AsyncNavigation.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

void Cancel(const std::optional<CancellationSource>& source) {
    // There is no source before the first push or after a pop, so a request to close does nothing
    // then.
    if (source) {
        source->Cancel();
    }
}

void Release(std::optional<CancellationSource>& source) {
    // The member is emptied first, so code that runs during the disposal does not find a source
    // that is going away.
    if (const auto released = std::exchange(source, std::nullopt)) {
        released->Dispose();
    }
}

} // namespace

void ViewControllerProperties::Describe(Fields<ViewControllerProperties>& fields) {
    fields.Add("closeWithAndroidBackButton", &ViewControllerProperties::closeWithAndroidBackButton)
        .Add("disableOnAwake", &ViewControllerProperties::disableOnAwake)
        .Add("centerOnAwake", &ViewControllerProperties::centerOnAwake)
        .Add("hideOnSuspend", &ViewControllerProperties::hideOnSuspend)
        .Add("hideViewsBelow", &ViewControllerProperties::hideViewsBelow)
        .Add("handle", &ViewControllerProperties::handle);
}

void ViewController::Describe(Fields<ViewController>& fields) {
    fields.Add("viewProperties", &ViewController::_viewProperties)
        .With(ViewControllerPropertyAttribute())
        .Method("Pop", &ViewController::Pop);
}

void ViewController::OnCreated() {
    RegisterInstance();
    if (_viewProperties.disableOnAwake) {
        Object().SetActive(false);
    }
    if (_viewProperties.centerOnAwake) {
        Object().SetLocalPosition({});
    }
}

void ViewController::OnDestroyed() {
    UnregisterFrom(_viewProperties.handle);
}

void ViewController::RegisterInstance() {
    RegisterWith(_viewProperties.handle);
}

ViewController& ViewController::Setup(const ViewData& /*data*/) {
    return *this;
}

Async<> ViewController::Show() {
    Object().SetActive(true);
    return {};
}

Async<> ViewController::Hide() {
    Object().SetActive(false);
    return {};
}

Async<> ViewController::Suspend() {
    if (_viewProperties.hideOnSuspend) {
        Object().SetActive(false);
    }
    return {};
}

Async<> ViewController::Resume() {
    // Mirrors `Suspend`: a view that was not switched off there is not touched here.
    if (_viewProperties.hideOnSuspend) {
        Object().SetActive(true);
    }
    return {};
}

Async<std::any> ViewController::Behaviour() {
    return {};
}

Async<> ViewController::Push() {
    // A refused push gives a finished task, so a caller that awaits it simply goes on.
    return RefusesPush() ? Async<>() : AsyncNavigation::Instance()->Push(this);
}

Async<std::any> ViewController::PushForAnyResult() {
    return RefusesPush() ? Async<std::any>() : AsyncNavigation::Instance()->PushForResult(this);
}

bool ViewController::RefusesPush() const {
    const bool isCurrent = IsCurrent();
    if (isCurrent) {
        Log::Warning("Ignoring Push() - View already active!");
    }
    return isCurrent;
}

bool ViewController::IsCurrent() const {
    const Ref<AsyncNavigation> navigation = AsyncNavigation::Instance();
    return navigation && navigation->CurrentView() == this;
}

void ViewController::Pop() {
    if (IsCurrent()) {
        PopHierarchy();
    }
}

Async<> ViewController::AsyncPop() {
    if (!IsCurrent()) {
        return {};
    }
    PopHierarchy();
    // While the behaviour still runs, the navigation ignores this call and the task is done early;
    // the push that started the view then removes it. After the behaviour has returned, this is
    // what takes the view off the stack.
    return AsyncNavigation::Instance()->Pop(this);
}

// With A, B and C stacked, calling this on B cancels B and, through the linked sources, C, but not
// A.
void ViewController::PopHierarchy() {
    Cancel(_hiererchyCancellationTokenSource);
}

// With the transitions off, `Pop` does not call `Hide` on a view that is already inactive, and
// `LeaveStack` does not resume it when the view above leaves. Only the internal source is
// cancelled, so views above stay open.
void ViewController::CloseInBackground() {
    // The signal comes last, since the whole pop may happen inside it.
    _runTransitions = false;
    Object().SetActive(false);
    Cancel(_internalCancellationTokenSource);
}

ViewController& ViewController::AfterBehaviour(std::function<Async<>()> afterBehaviour) {
    _afterBehaviourFunc = std::move(afterBehaviour);
    return *this;
}

bool ViewController::PopSignal() const {
    // The flag has to be tested first, because `CancelToken` throws once the sources are released.
    // Before the first push the token is a default one.
    return _sourcesReleased || CancelToken().IsCancelled();
}

void ViewController::CreateLinkedCancellationTokens(const CancellationToken& token) {
    _hiererchyCancellationTokenSource = CancellationSource::Linked(token);
    // Reads the source directly: on a repeated push `HierarchyCancelToken` would still throw, as
    // the flag is cleared only below.
    _internalCancellationTokenSource = CancellationSource::Linked(_hiererchyCancellationTokenSource->Token());
    _sourcesReleased = false;
}

void ViewController::FinishPop() {
    Release(_internalCancellationTokenSource);
    Release(_hiererchyCancellationTokenSource);
    // Keeps `PopSignal` true after the sources are gone, so a `WaitForPop` that is still polling
    // ends instead of throwing.
    _sourcesReleased = true;
    // The callback and the switched-off transitions hold for one push only; a view that is pushed
    // again starts without them.
    _afterBehaviourFunc = nullptr;
    _runTransitions = true;
}

CancellationToken ViewController::TokenOf(const std::optional<CancellationSource>& source) const {
    if (_sourcesReleased) {
        throw std::logic_error("The view " + Object().Name() +
                               " has been popped, and has no tokens until its next push");
    }
    return source ? source->Token() : CancellationToken();
}

ViewPathPtr ViewController::ViewPath() {
    return AsyncNavigation::Instance()->ViewPath();
}

Async<> ViewController::WaitForPop() {
    co_await Until([this] { return PopSignal(); });
}

Async<> ViewController::Delay(int duration, CancellationToken token) {
    try {
        co_await DelayMilliseconds(duration, token);
    } catch (const OperationCancelled&) {
        co_return;
    }
}

void ViewController::LogMissingParam(std::string_view defaultOutput) {
    Log::Error("Unsuccessful GetParamSafe. Default output is: {0}", defaultOutput);
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
