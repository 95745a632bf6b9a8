/*
 * Lays out a row of tab buttons, animates the change of selection and reports clicks by index.
 * `SetSelectedTab` starts the tweens of all buttons together and then waits for as long as they
 * last.
 */
#include "ui/navigation/tabs/TabBar.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "ui/navigation/actions/AsyncUtils.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

void TabBar::Describe(Fields<TabBar>& fields) {
    fields.Add("tabs", &TabBar::_tabs)
        .Add("contentTransform", &TabBar::_contentTransform)
        .Add("selectedWidthScale", &TabBar::_selectedWidthScale);
}

Async<> TabBar::SetSelectedTab(int index, float duration) {
    const Rect row = _contentTransform->LocalRect();
    // The selected tab counts as `_selectedWidthScale` widths and the others as one each. A row of
    // 1040 with 5 tabs and a scale of 1.2 gives 1040 / 5.2 = 200, so the selected tab gets 240 and
    // the five fill the row.
    const float baseWidth = row.Width() / (_selectedWidthScale + static_cast<float>(_tabs.size()) - 1);
    float left = row.Min.x;
    for (int i = 0; i < std::ssize(_tabs); ++i) {
        const float width = i == index ? baseWidth * _selectedWidthScale : baseWidth;
        const Ref<SceneObject> button = GetTabTransform(i);
        Tab(i).SetToggleState(i == index, duration);
        Tweens::SizeDelta(button, {width, button->SizeDelta().y}, duration);
        // `left` is the edge of this button's share, and the button is placed at the middle of it.
        Tweens::LocalPosition(button, {left + width / 2, button->LocalPosition().y, 0}, duration);
        left += width;
    }
    co_await AsyncUtils::Delay(duration);
}

Async<int> TabBar::WaitForTabButton(const CancellationToken& token) {
    std::vector<Async<>> clicks;
    // The clicks are gathered in the order of `_tabs`, so the index of the first to finish is the
    // tab's index.
    for (const Ref<TabButton>& tab : _tabs) {
        clicks.push_back(tab->Button()->NextClick(token));
    }
    return WhenAny(clicks);
}

void TabBar::UpdateEnabledState() {
    for (const Ref<TabButton>& tab : _tabs) {
        tab->UpdateEnabledState();
    }
}

TabButton& TabBar::Tab(int index) const {
    if (index < 0 || index >= std::ssize(_tabs)) {
        throw std::out_of_range(Text::Format("The tab bar has no tab {0}", index));
    }
    return *_tabs[index];
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
