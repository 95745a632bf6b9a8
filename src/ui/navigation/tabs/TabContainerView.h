#pragma once

#include "ui/navigation/stack/ViewController.h"
#include "ui/navigation/tabs/CustomScrollSnap.h"
#include "ui/navigation/tabs/TabBar.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Shows tab pages side by side in a pager, with a bar of buttons. It keeps the open tab's page pushed above itself,
/// and changes it for a tap, a swipe or the path step "SelectTab:<index>". The pages must lie in the pager's content,
/// active and with their handles set.
class TabContainerView : public ViewController {
public:
    static void Describe(Fields<TabContainerView>& fields);

    Async<std::any> Behaviour() override;

    /// The base allows every tab while scrolling is enabled.
    virtual bool CanSelectTab(int /*tabIndex*/) { return _scrollEnabled; }
    virtual void OnTabSelected(int /*tabIndex*/) {}

    void SetScrollEnabled(bool scrollEnabled);
    [[nodiscard]] int CurrentTab() const { return _currentTab; }

private:
    /// One page's time on the stack.
    struct OpenPage {
        Ref<ViewController> View;
        Async<> Push;
        bool Finished = false;
    };

    void SetUpPages();
    Async<> RunSelectionPass();
    void PointAtRequestedTab() const;
    Async<> RunRace();
    Async<> CloseOpenPage();
    Async<> SlideToTab(int tabIndex, bool forced);

    std::vector<ViewHandlePtr> _tabViews;
    Ref<TabBar> _tabBar;
    int _currentTab = 2;
    Ref<CustomScrollSnap> _scrollSnap;
    Ref<ScrollView> _scrollRect;
    bool _scrollEnabled = true;
    OpenPage _openPage;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
