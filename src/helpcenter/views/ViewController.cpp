#include "helpcenter/views/ViewController.h"

#include "helpcenter/JovCenter.h"
#include "helpcenter/screens/HelpCenterWrapper.h"
#include "helpcenter/views/NavigationController.h"

namespace Bramblewick::JovCenterTool {

void ViewController::Show() {
    JovCenter::TriggerEvent({fmt::format("View_{0}", Model ? Model->Name() : ""), JovCenterEventType::Interaction});
    TriggerOnWillShow();
    Object().SetActive(true);
}

void ViewController::Hide() {
    Navigation().HidePreloader();
    TriggerOnWillHide();
    Object().SetActive(false);
}

ElementFactory& ViewController::Factory() {
    if (!_factory) {
        _factory.emplace(JovCenter::HelpCenter()->ElementSource());
    }
    return *_factory;
}

NavigationController& ViewController::Navigation() {
    return *JovCenter::HelpCenter()->Navigation();
}

void ViewController::OnCreated() {
    OnAwake();

    Object().SetAnchors({0, 1}, {1, 1});
    Object().SetPivot({0, 1});
    Object().SetAnchoredPosition({});
    Object().SetSizeDelta({});

    _layoutGroup = Object().GetOrAdd<VerticalLayout>();
    _layoutGroup->SetExpands(AxisY, false);
    _layoutGroup->SetExpands(AxisX, true);
    _layoutGroup->SetChildAlignment(Alignment::TopLeft);
}

void ViewController::OnDestroyed() {
    if (_factory) {
        _factory->Dispose();
    }
    _collection.Clear();
}

} // namespace Bramblewick::JovCenterTool
