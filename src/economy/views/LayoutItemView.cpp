/*
 * Keeps one item view, instantiated from the template that the item's definition names for this
 * placement, and swaps it when the template changes. Listeners are held by the cell itself, and
 * the item view reaches them through one forwarding callback. That is why they survive a swap.
 */
#include "economy/views/LayoutItemView.h"

#include "economy/items/ItemExtensions.h"

namespace Bramblewick::Jov::Core::Economy {

using AsyncNavigationSystem::CellCallback;

void LayoutItemView::Describe(Fields<LayoutItemView>& fields) {
    fields.Add("_contentTransform", &LayoutItemView::_contentTransform)
        .Add("_placementId", &LayoutItemView::_placementId)
        .Add("_itemInstance", &LayoutItemView::_itemInstance);
}

void LayoutItemView::Setup(const ItemPtr& item) {
    if (const DefinitionPtr definition = item ? IEconomyItemExtensions::ItemDefinition(*item) : nullptr) {
        const Ref<SceneObject> viewTemplate = definition->View(_placementId);
        // Items that share a template reuse the view. One placed by the designer has no recorded
        // template, so the first item whose definition gives a template replaces it.
        if (!_itemInstance || viewTemplate != _template) {
            ReplaceItemView(viewTemplate);
        }
    }
    // Comes after any replacement, so that a new view is filled with the item as well.
    if (_itemInstance) {
        _itemInstance->Setup(item);
    }
}

void LayoutItemView::ReplaceItemView(const Ref<SceneObject>& viewTemplate) {
    if (_itemInstance) {
        Destroy(Ref(&_itemInstance->Object()));
    }
    _template = viewTemplate;
    const Ref<SceneObject> instance = Instantiate(viewTemplate, _contentTransform);
    _itemInstance = instance->Get<UIItemView>();
    instance->SetLocalPosition({});
    // The new view has no forwarding callback yet, and existing listeners would otherwise miss its
    // clicks.
    ForwardClicks();
}

void LayoutItemView::RegisterCallback(const CellCallback& callback) {
    _onClick.Add(callback.Owner, callback.Function);
    ForwardClicks();
}

void LayoutItemView::UnregisterCallback(const CellCallback& callback) {
    _onClick.RemoveLatest(callback.Owner);
    ForwardClicks();
}

void LayoutItemView::ForwardClicks() {
    const Ref<IClickableCell> view = _itemInstance.As<IClickableCell>();
    // Without a clickable view the listeners simply wait in _onClick until a replacement connects
    // them.
    if (!view) {
        return;
    }
    const CellCallback forwarding{
        this, [this](const Ref<IClickableCell>& cell, int buttonId) { _onClick.Raise(cell, buttonId); }};
    // This runs on every change of listeners, so the old registration goes first. Two listeners on
    // the cell still mean one forwarding callback, and each hears a click once.
    view->UnregisterCallback(forwarding);
    if (!_onClick.Empty()) {
        view->RegisterCallback(forwarding);
    }
}

} // namespace Bramblewick::Jov::Core::Economy
