#include "helpcenter/views/NavigationController.h"

#include "engine/input/Input.h"
#include "helpcenter/JovCenter.h"
#include "helpcenter/screens/HelpCenterWrapper.h"

namespace Bramblewick::JovCenterTool {

void NavigationController::Pop() {
    const Ref<ViewController> current = CurrentView();
    if (!current || current == _rootView) {
        JovCenter::HelpCenter()->Close();
        return;
    }
    current->Hide();
    const Ref<ViewController> previous = PreviousView();
    std::erase(_views, current);
    _views.insert(_views.begin(), current);
    MakeCurrent(previous);
    Present(*previous);
}

Ref<ViewController> NavigationController::CurrentView() const {
    return _views.empty() ? nullptr : _views.back();
}

Ref<ViewController> NavigationController::PreviousView() const {
    return _views.size() < 2 ? CurrentView() : _views[_views.size() - 2];
}

void NavigationController::SetRootView(const Ref<ViewController>& view) {
    _rootView = view;
    UpdateNavBar();
}

void NavigationController::ClearViewCache() {
    while (!_views.empty()) {
        const Ref<SceneObject> object = &_views.back()->Object();
        _views.pop_back();
        DestroyNow(object);
    }
}

void NavigationController::OnUpdate() {
    if (Input::BackWentDown()) {
        Pop();
    }
}

Ref<SceneObject> NavigationController::CreateViewObject(std::string name) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), &Object());
    object->SetSiblingIndex(GetTopSiblingIndex());
    return object;
}

void NavigationController::HideCurrentView() {
    if (const Ref<ViewController> current = CurrentView()) {
        current->Hide();
    }
}

void NavigationController::MakeCurrent(const Ref<ViewController>& view) {
    if (_views.empty()) {
        _rootView = view;
    }
    std::erase(_views, view);
    _views.push_back(view);
}

void NavigationController::Present(ViewController& view) {
    // This object is the scrolled content, and every screen starts at its top.
    Object().SetAnchoredPosition({});
    view.Show();
    UpdateNavBar();
}

void NavigationController::UpdateNavBar() {
    if (CurrentView() == _rootView) {
        NavBar()->HideBackButton();
    } else {
        NavBar()->ShowBackButton();
    }
}

} // namespace Bramblewick::JovCenterTool
