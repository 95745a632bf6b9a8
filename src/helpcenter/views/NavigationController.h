#pragma once

#include "helpcenter/views/NavigationViewController.h"

namespace Bramblewick::JovCenterTool {

/// The help center's view stack. It keeps at most one view of each class, and reuses it with its elements.
class NavigationController : public NavigationViewController {
public:
    /// Shows the view of that class with the model. The first one pushed becomes the root.
    template <std::derived_from<ViewController> TViewController>
    Ref<TViewController> Push(ViewModelPtr model) {
        Ref<TViewController> view = GetViewController<TViewController>();
        if (!view || view != CurrentView()) {
            HideCurrentView();
            view = view ? view : CreateView<TViewController>();
            MakeCurrent(view);
        }
        view->Model = std::move(model);
        Present(*view);
        return view;
    }

    /// Goes back one view; at the root it closes the help center. The back key does the same.
    void Pop();

    /// None on an empty stack.
    Ref<ViewController> CurrentView() const;
    /// The current view when it is the only one.
    Ref<ViewController> PreviousView() const;

    template <class T>
    bool IsCurrentView() const {
        return Is<T>(CurrentView());
    }

    /// -1 when there is none.
    template <class T>
    int ViewIndex() const {
        const auto view = std::ranges::find_if(_views, Is<T>);
        return view == _views.end() ? -1 : static_cast<int>(view - _views.begin());
    }

    template <class T>
    Ref<T> GetViewController() const {
        const auto view = std::find_if(_views.rbegin(), _views.rend(), Is<T>);
        return view == _views.rend() ? nullptr : view->template As<T>();
    }

    void SetRootView(const Ref<ViewController>& view);
    /// Destroys every view.
    void ClearViewCache();

protected:
    void OnUpdate() override;

private:
    template <class T>
    static bool Is(const Ref<ViewController>& view) {
        return static_cast<bool>(view.As<T>());
    }

    template <class T>
    Ref<T> CreateView() {
        return CreateViewObject(ReadableTypeName(typeid(T)))->Add<T>();
    }

    Ref<SceneObject> CreateViewObject(std::string name);
    void HideCurrentView();
    void MakeCurrent(const Ref<ViewController>& view);
    void Present(ViewController& view);
    void UpdateNavBar();

    /// The last is the current one. Those that were popped wait at the front.
    std::vector<Ref<ViewController>> _views;
    Ref<ViewController> _rootView;
};

} // namespace Bramblewick::JovCenterTool
