/*
 * Starts and ends the navigation, and turns links into paths. OnCreated puts the root on the stack
 * and launches MainTask, which sets the root up, waits for the awake extensions, starts listening
 * for links and then runs the root's behaviour. GoTo compares a path with the stack, stores it for
 * the views to follow and closes what lies above the match. The shared instance and its flags live
 * outside the component, so they still answer after it is destroyed.
 */
#include "ui/navigation/stack/AsyncNavigation.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Singletons.h"

#include <mutex>

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

struct SharedState {
    Ref<AsyncNavigation> _instance;
    /// Recursive, since the views inside a new navigation ask for it while it is being made.
    std::recursive_mutex Lock;
    // Set when the shared navigation is destroyed, whatever the cause. From then on Instance
    // returns null.
    bool applicationIsQuitting = false;
    // Stays true after the navigation is destroyed.
    bool Initiated = false;
};

} // namespace

void AsyncNavigation::Describe(Fields<AsyncNavigation>& fields) {
    fields.Add("navigationAwakeExtensions", &AsyncNavigation::_navigationAwakeExtensions)
        .Add("rootViewController", &AsyncNavigation::_rootViewController)
        .Add("templateInstantiationParent", &AsyncNavigation::_templateInstantiationParent)
        .Add("handleLists", &AsyncNavigation::_handleLists)
        .Add("viewHandles", &AsyncNavigation::_viewHandles)
        .Add("autoPushPathViews", &AsyncNavigation::_autoPushPathViews)
        .Add("deeplinksDuringRuntimeEnabled", &AsyncNavigation::_deeplinksDuringRuntimeEnabled);
}

Ref<AsyncNavigation> AsyncNavigation::Instance() {
    auto& shared = Service<SharedState>();
    if (shared.applicationIsQuitting) {
        Singletons::WarnOfDestroyedInstance(ClassOf<AsyncNavigation>());
        return nullptr;
    }
    const std::scoped_lock lock(shared.Lock);
    if (!shared._instance) {
        shared._instance = Singletons::FindOrCreate<AsyncNavigation>();
    }
    return shared._instance;
}

bool AsyncNavigation::Initiated() {
    return Service<SharedState>().Initiated;
}

void AsyncNavigation::OnCreated() {
    BuildRegistry();
    Scenes::KeepAcrossScenes(&Object());
    if (!_rootViewController) {
        throw std::logic_error("The navigation has no root view");
    }
    _rootViewController->Object().SetActive(true);
    _rootViewController->CreateLinkedCancellationTokens({});
    _viewStack.push_back(_rootViewController);
    // The root joins without a push, so its flag is added here to keep one flag per level.
    _inTransitionStack.push_back(true);
    Service<SharedState>().Initiated = true;
    MainTask().Forget();
}

void AsyncNavigation::OnUpdate() {
    if (!Input::BackWentDown()) {
        return;
    }
    if (const Ref<ViewController> view = CurrentView(); view && view->Properties().closeWithAndroidBackButton) {
        view->Pop();
    }
}

// Cancels the token first, even for a navigation that is not the shared one.
void AsyncNavigation::OnDestroyed() {
    cts.Cancel();
    auto& shared = Service<SharedState>();
    // Destroying a second navigation must not end the shared one, or Instance would return null
    // for the rest of the run.
    if (!shared._instance || &shared._instance->Object() == &Object()) {
        shared.applicationIsQuitting = true;
        shared._instance = nullptr;
    }
}

Async<> AsyncNavigation::MainTask() {
    // A failure here is logged, and the start goes on.
    Log::Guarded([this] { _rootViewController->Setup({NavigationAwakeExtensionsToExecute()}); });
    // A failing extension does not keep the root from being shown.
    try {
        co_await WaitForNavigationAwakeBehaviours();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    co_await NextFrame(FramePhase::EarlyUpdate);
    // Comes before the root's behaviour, so the path of a launch link is already installed when
    // that begins.
    ListenForDeepLinks();
    _rootViewController->OnShowEvent.Raise();
    try {
        co_await _rootViewController->Behaviour();
    } catch (const std::exception& error) {
        LogInFull(error);
    }
}

void AsyncNavigation::LogInFull(const std::exception& error) {
    Log::Error("{0}: {1}", ReadableTypeName(typeid(error)), error.what());
}

bool AsyncNavigation::NavigationAwakeExtensionsToExecute() {
    return std::ranges::any_of(_navigationAwakeExtensions,
                               [](const auto& extension) { return extension && extension->DoExecuteBehaviour(); });
}

// Runs the extensions one after another in list order. The first that fails ends the loop, and
// those after it do not run.
Async<> AsyncNavigation::WaitForNavigationAwakeBehaviours() {
    for (const auto& extension : _navigationAwakeExtensions) {
        if (extension) {
            co_await extension->Behaviour();
        }
    }
}

void AsyncNavigation::ListenForDeepLinks() {
    // The flag governs only links that arrive later; a launch link is followed either way.
    if (_deeplinksDuringRuntimeEnabled) {
        Application::LinkActivated().Add(this, &AsyncNavigation::OnDeepLinkActivated);
    }
    if (Application::LaunchUrl().empty()) {
        _deeplinkURL = "[none]";
    } else {
        OnDeepLinkActivated(Application::LaunchUrl());
    }
}

void AsyncNavigation::OnDeepLinkActivated(const std::string& url) {
    _deeplinkURL = url;
    const std::vector<std::string> pieces = Text::Split(url, "//");
    if (pieces.size() < 2) {
        Log::Warning("Ignoring the link \"{0}\": it has no \"//\" ahead of a path", url);
        return;
    }
    GoTo(pieces[1], /*animated=*/false, /*interactive=*/false, /*autoClose=*/false, /*deepLink=*/true);
}

void AsyncNavigation::GoTo(std::string_view url, bool animated, bool interactive, bool /*autoClose*/, bool deepLink) {
    const ViewPathPtr path = AsyncNavigationSystem::ViewPath::FromUrl(url, animated, interactive, deepLink);
    const std::vector<std::string>& steps = path->Path();
    auto nextStep = static_cast<int>(steps.size());
    // Searches from the last step back. With Root, Shop and Item stacked and the steps Shop and
    // Cart, Cart is not found but Shop is, so nextStep stops at 1, the index of Cart.
    while (nextStep > 0 && !IsInStack(steps[nextStep - 1])) {
        --nextStep;
    }
    path->SetIndex(nextStep);

    // Ahead of the closing: a view that closes at once lets its parent start the next race, which must see this path.
    _viewPath = path;
    // In that example Shop is at 1 in the stack, so Item at 2 is closed. When no step is stacked,
    // the path is installed and nothing closes.
    if (nextStep > 0) {
        const int firstAbove = IndexOfViewInStack(steps[nextStep - 1]) + 1;
        if (firstAbove < std::ssize(_viewStack) && _viewStack[firstAbove]) {
            _viewStack[firstAbove]->PopHierarchy();
        }
    }
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
