#pragma once

#include "economy/views/UIItemView.h"
#include "ui/navigation/cells/IClickableCell.h"

namespace Bramblewick::Jov::Core::Economy {

/// A cell that shows an item through the view that its definition has for the cell's placement.
class LayoutItemView : public Component, public IItemView, public AsyncNavigationSystem::IClickableCell {
public:
    static void Describe(Fields<LayoutItemView>& fields);

    /// Replaces the item view when the item needs another template. An item without a registered definition, and null,
    /// go to the present view, if there is one.
    void Setup(const ItemPtr& item) override;
    /// None before the first item, unless the designer has placed one.
    const Ref<UIItemView>& ItemView() const { return _itemInstance; }

    /// The callback hears the present item view and all later ones. It is given that view, not this cell.
    void RegisterCallback(const AsyncNavigationSystem::CellCallback& callback) override;
    void UnregisterCallback(const AsyncNavigationSystem::CellCallback& callback) override;

private:
    void ReplaceItemView(const Ref<SceneObject>& viewTemplate);
    /// Listens to the item view exactly while anyone listens to the cell.
    void ForwardClicks();

    Ref<SceneObject> _contentTransform;
    std::string _placementId = "reward";
    Ref<UIItemView> _itemInstance;

    Ref<SceneObject> _template;
    AsyncNavigationSystem::CellClickEvent _onClick;
};

} // namespace Bramblewick::Jov::Core::Economy
