#pragma once

#include "engine/ui/layout/SizeFitter.h"
#include "helpcenter/elements/FooterBarElement.h"
#include "helpcenter/elements/LogoElement.h"
#include "helpcenter/elements/NavBarElement.h"
#include "helpcenter/screens/PreloaderElement.h"
#include "helpcenter/views/ViewController.h"

namespace Bramblewick::JovCenterTool {

/// The frame around the help center's screens.
class NavigationViewController : public ViewController {
public:
    static void Describe(Fields<NavigationViewController>& fields);

    const Ref<NavBarElement>& NavBar() const { return _navBar; }
    const Ref<FooterBarElement>& FooterBar() const { return _footerBar; }
    const Ref<JovCenterTool::LogoElement>& LogoElement() const { return _logoElement; }

    void ShowPreloader() { _preloaderElement->Show(); }
    void ShowPreloader(PreloaderElement::PreloaderState state) { _preloaderElement->Show(state); }
    void ShowPreloader(std::string_view customLoadingText) { _preloaderElement->Show(customLoadingText); }
    void HidePreloader() { _preloaderElement->Hide(); }

    /// Where a new screen goes: just above the logo.
    int GetTopSiblingIndex() const { return _logoElement->Object().SiblingIndex(); }

protected:
    void OnAwake() override;

private:
    Ref<NavBarElement> _navBar;
    Ref<JovCenterTool::LogoElement> _logoElement;
    Ref<FooterBarElement> _footerBar;
    Ref<SizeFitter> _contentSizeFitter;
    Ref<PreloaderElement> _preloaderElement;
};

} // namespace Bramblewick::JovCenterTool
