#pragma once

#include "ui/navigation/tabs/TabButton.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// A row of tab buttons that share one width, the selected one taking a larger part.
class TabBar : public Component {
public:
    static void Describe(Fields<TabBar>& fields);

    /// Completes after `duration`. An index outside the row selects no button.
    Async<> SetSelectedTab(int index, float duration);
    /// The index of the next button clicked.
    Async<int> WaitForTabButton(const CancellationToken& token);

    /// Both throw for an index outside the row.
    [[nodiscard]] Ref<SceneObject> GetTabTransform(int tabIndex) const { return Tab(tabIndex).ContentTransform(); }
    [[nodiscard]] Ref<AsyncNavigationSystem::NotificationBadge> NotificationBadge(int tab) const {
        return Tab(tab).NotificationBadge();
    }

    void UpdateEnabledState();
    void AnimateIn() {}
    void AnimateOut() {}

protected:
    void OnStart() override { m_rectTransform = &Object(); }

private:
    [[nodiscard]] TabButton& Tab(int index) const;

    Ref<SceneObject> m_rectTransform;
    std::vector<Ref<TabButton>> _tabs;
    Ref<SceneObject> _contentTransform;
    float _selectedWidthScale = 1.2f;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
