#pragma once

#include "ui/navigation/handles/ViewControllerHandle.h"
#include "ui/navigation/stack/NavigationAwakeExtension.h"
#include "ui/navigation/stack/ViewController.h"

#include <map>
#include <typeindex>

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// The navigation system: the stack of views, the current path and the registry through which views are found.
/// There is one per run, and it outlives scene loads. See docs/navigation.md.
class AsyncNavigation : public Component {
public:
    static constexpr std::string_view QualifiedName = "Jov.Core.AsyncNavigationSystem.AsyncNavigation";

    static void Describe(Fields<AsyncNavigation>& fields);

    /// Found in the loaded scenes, or made from the template "AsyncNavigation". None once it has been destroyed.
    static Ref<AsyncNavigation> Instance();
    /// Whether a navigation has been created in this run.
    static bool Initiated();

    /// Raised when `CurrentView` has just changed: before the new view is shown, and before the one below resumes.
    Event<> viewControllerPushed;
    Event<> viewControllerPopped;

    [[nodiscard]] Ref<ViewController> CurrentView() const;
    /// The view below the current one, or the root while it is alone.
    [[nodiscard]] Ref<ViewController> PreviousView() const;
    /// The view that was on top when the latest push began, or the one being popped.
    [[nodiscard]] const Ref<ViewController>& PreviousActiveView() const { return _previousActiveView; }
    [[nodiscard]] const Ref<ViewController>& ViewToBePushed() const { return _viewToBePushed; }
    /// The transition or behaviour that was started last.
    [[nodiscard]] const Async<>& CurrentViewTask() const { return _currentViewTask; }
    /// True while the current view cannot be popped: during its transitions and its behaviour, and for the root.
    [[nodiscard]] bool InTransition() const;
    [[nodiscard]] bool CurrentIsRoot() const { return CurrentView() == _rootViewController; }
    [[nodiscard]] bool HasPopSignal() const;

    /// Bottom first.
    [[nodiscard]] const std::vector<Ref<ViewController>>& GetStack() const { return _viewStack; }
    [[nodiscard]] std::vector<std::string> GetStackNames() const;
    [[nodiscard]] bool IsInStack(std::string_view viewName) const { return IndexOfViewInStack(viewName) >= 0; }
    /// Counted from the bottom; -1 when no stacked view has that name.
    [[nodiscard]] int IndexOfViewInStack(std::string_view viewName) const;

    /// Cancelled when the navigation is destroyed.
    [[nodiscard]] CancellationToken GetCancellationToken() const { return cts.Token(); }

    [[nodiscard]] ViewPathPtr ViewPath() const { return _viewPath; }
    /// The last link from outside, or "[none]" after a launch without one.
    [[nodiscard]] const std::string& DeeplinkUrl() const { return _deeplinkURL; }

    /// Installs a path and closes the views above the deepest stacked view that it names. The views perform the
    /// remaining steps as they come up; a race that is already running does not notice. `autoClose` has no effect.
    void GoTo(std::string_view url, bool animated = false, bool interactive = false, bool autoClose = false,
              bool deepLink = false);

    /// A registered view, or else an inactive instance of a known template. Failing both it logs an error and searches
    /// the scenes. None when that fails too, or the navigation is gone.
    template <class T>
    static Ref<T> GetView() {
        const Ref<AsyncNavigation> navigation = Instance();
        return navigation ? navigation->GetViewController<T>() : nullptr;
    }

    /// The same by object name. Throws when the view known by that name is not a `T`.
    template <class T>
    static Ref<T> GetView(const std::string& viewName) {
        const Ref<AsyncNavigation> navigation = Instance();
        return navigation ? navigation->GetViewWithName(ViewType::Of<T>(), viewName).template As<T>() : nullptr;
    }

    template <class T>
    Ref<T> GetViewController() {
        return GetViewController(ViewType::Of<T>()).template As<T>();
    }

    void AddToViews(const Component& view);
    void RemoveFromViews(const Component& view);
    void AddToTemplates(const Ref<SceneObject>& viewTemplate) { _viewTemplates.push_back(viewTemplate); }
    [[nodiscard]] bool HasViewTemplate(const Ref<SceneObject>& viewTemplate) const;

    /// Paths never push views on their own, so there are none and nothing happens.
    [[nodiscard]] std::vector<Ref<ViewController>> GetPushableViews() const { return {}; }
    Async<> TryAutoPush() { return {}; }

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    friend class ViewController;
    friend class ViewControllerHandle;

    /// What a push does when `Show` fails before its first wait.
    enum class ShowError { Fails, IsLogged };
    using Transition = std::function<Async<>(ViewController&)>;

    static void LogInFull(const std::exception& error);

    Async<> MainTask();
    bool NavigationAwakeExtensionsToExecute();
    Async<> WaitForNavigationAwakeBehaviours();
    void ListenForDeepLinks();
    void OnDeepLinkActivated(const std::string& url);

    Async<> Push(const Ref<ViewController>& view) { return RunOnStack(view, ShowError::Fails); }
    Async<std::any> PushForResult(const Ref<ViewController>& view) { return RunOnStack(view, ShowError::IsLogged); }
    Async<> Pop(Ref<ViewController> view);

    Async<std::any> RunOnStack(Ref<ViewController> view, ShowError showError);
    /// Suspends the current view, and puts the new one on the stack with a flag of its own.
    Async<> OpenLevel(Ref<ViewController> view);
    Async<> ShowOnTop(Ref<ViewController> view, ShowError showError);
    static Async<> StartShow(ViewController& view, ShowError showError);
    /// Never fails: an error closes the view instead.
    Async<std::any> RunBehaviour(Ref<ViewController> view);
    Async<> RunTransition(Ref<ViewController> view, Transition transition, Event<> ViewController::* started);
    /// Removes the top view, resumes the one below, and removes the top flag even when that fails.
    Async<> LeaveStack(Ref<ViewController> view);
    /// Takes a view whose transition has failed off the screen and the stack, and then fails with that error.
    Async<> EvictAfter(std::exception_ptr failure, Ref<ViewController> view);
    void HideViewsBelow();
    void RevealViewsBelow();
    void SetInTransition(bool inTransition) { _inTransitionStack.back() = inTransition; }

    void BuildRegistry();
    Ref<Component> GetViewController(const ViewType& type);
    /// The one instance of a template, whether or not it is of that type.
    Ref<SceneObject> GetViewController(const ViewType& type, const Ref<SceneObject>& viewTemplate);
    Ref<Component> GetViewWithName(const ViewType& type, const std::string& viewName);
    Ref<Component> RememberByName(const ViewType& type, const Ref<SceneObject>& object);
    Ref<SceneObject> GetTemplateInstance(const Ref<SceneObject>& viewTemplate);
    [[nodiscard]] Ref<SceneObject> TemplateParent() const;
    void EnsureInstantiatedViewOnTop(const ViewController& view) const;
    void AddViewObject(const Ref<SceneObject>& object);

    std::vector<std::shared_ptr<NavigationAwakeExtension>> _navigationAwakeExtensions;
    Ref<ViewController> _rootViewController;
    ViewHandlePtr _templateInstantiationParent;
    std::vector<std::shared_ptr<ViewControllerHandleList>> _handleLists;
    std::vector<ViewHandlePtr> _viewHandles;
    bool _autoPushPathViews = false;
    bool _deeplinksDuringRuntimeEnabled = false;

    std::vector<Ref<SceneObject>> _views;
    std::vector<Ref<SceneObject>> _viewTemplates;
    Ref<ViewController> _viewToBePushed;
    Ref<ViewController> _previousActiveView;
    Async<> _currentViewTask;
    bool BehaviourRunning = false;
    ViewPathPtr _viewPath = AsyncNavigationSystem::ViewPath::None();
    std::vector<Ref<ViewController>> _viewStack;
    /// One flag per level. A push adds it before its view joins the stack, and a pop removes it last of all.
    std::vector<bool> _inTransitionStack;
    std::vector<Ref<SceneObject>> _instantiatedViews;
    std::map<std::type_index, Ref<Component>> _typeToViewMap;
    std::map<std::string, Ref<Component>> _nameToViewMap;
    CancellationSource cts;
    std::string _deeplinkURL;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
