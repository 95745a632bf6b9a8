#include "helpcenter/views/NavigationViewController.h"

namespace Bramblewick::JovCenterTool {

void NavigationViewController::Describe(Fields<NavigationViewController>& fields) {
    fields.Add("_navBar", &NavigationViewController::_navBar)
        .Add("_logoElement", &NavigationViewController::_logoElement)
        .Add("_footerBar", &NavigationViewController::_footerBar)
        .Add("_contentSizeFitter", &NavigationViewController::_contentSizeFitter)
        .Add("_preloaderElement", &NavigationViewController::_preloaderElement);
}

void NavigationViewController::OnAwake() {
    HidePreloader();
    if (!_contentSizeFitter) {
        _contentSizeFitter = Object().GetOrAdd<SizeFitter>();
    }
    _contentSizeFitter->SetFit(AxisX, Fit::Free);
    _contentSizeFitter->SetFit(AxisY, Fit::Preferred);
}

} // namespace Bramblewick::JovCenterTool
